/*
 * Binds JSON keys to the members of the three camera components, under the type names that scenes
 * use. Plain values go straight into fields and the priority through its setter, while the follow
 * and lookAt targets are given as strings and handed to the read context, which supplies the
 * object to a callback.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Reflection.h"

namespace engine {

void RegisterCameraTypes() {
    ComponentTypes::Register<Camera>("Camera", [](Fields<Camera>& f) {
        f.Field("orthographic", &Camera::orthographic)
            .Field("orthographicSize", &Camera::orthographicSize)
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClipPlane", &Camera::nearClipPlane)
            .Field("farClipPlane", &Camera::farClipPlane)
            .Field("pixelWidth", &Camera::pixelWidth)
            .Field("pixelHeight", &Camera::pixelHeight)
            .Field("overlayStack", &Camera::overlayStack);
    });
    ComponentTypes::Register<VirtualCamera>("VirtualCamera", [](Fields<VirtualCamera>& f) {
        // The priority uses SetPriority so that a changed value also renews the activation order;
        // giving the default of 10 to a fresh component changes nothing.
        f.Field("followOffset", &VirtualCamera::followOffset)
            .Setter("priority", &VirtualCamera::SetPriority)
            .Custom("follow", [](const Json& j, VirtualCamera& c, ReadContext& ctx) {
                // Null or an empty string leaves the target as it is, with no reference to
                // resolve.
                if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
                // The callback is deferred and the component may be gone by then, so it captures a
                // Ref it can test and not the plain reference.
                Ref<VirtualCamera> self(&c);
                ctx.DeferReference(j.get<std::string>(), "follow", [self](SceneObject* o) {
                    if (self) self->SetFollow(o);
                });
            })
            .Custom("lookAt", [](const Json& j, VirtualCamera& c, ReadContext& ctx) {
                // The same rules as for "follow" apply here.
                if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
                Ref<VirtualCamera> self(&c);
                ctx.DeferReference(j.get<std::string>(), "lookAt", [self](SceneObject* o) {
                    if (self) self->SetLookAt(o);
                });
            });
    });
    ComponentTypes::Register<CameraBrain>("CameraBrain", [](Fields<CameraBrain>& f) {
        f.Field("defaultBlendTime", &CameraBrain::defaultBlendTime).Field("updateRealTime", &CameraBrain::updateRealTime);
    });
}

}  // namespace engine
