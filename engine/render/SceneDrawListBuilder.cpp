/*
 * Flattens the live scene into plain draw entries. The camera comes first, because billboards need
 * its rotation; then each visual resolves its transform, paint mask and mesh filter once, and the
 * `add` lambda stamps those shared values on every mesh the visual yields. Masks are borrowed by
 * pointer, not copied, so the list must be used while the paint layers' values still exist.
 */
#include "engine/render/SceneDrawListBuilder.h"

#include <algorithm>

#include "engine/anim/MeshFilter.h"
#include "engine/anim/PaintLayer.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"

namespace engine::render {

namespace {

// Object-local point → mask (u, v): u along local x, v along local z over the layer's rectangle.
Mat4 MaskFromLocal(const PaintLayer& layer) {
    // u is (x - centre) / size + 0.5: with centre 2 and width 4, x = 0 gives 0 and x = 4 gives 1.
    // A zero size counts as 1 to avoid dividing by zero.
    Vec3 c = layer.RectCenter();
    Vec2 s = layer.RectSize();
    float sx = s.x != 0 ? s.x : 1, sz = s.y != 0 ? s.y : 1;
    Mat4 r;
    // The identity's diagonal has to go: a 1 left at (1, 1) would add the local height to v.
    r.m.fill(0);
    r.At(0, 0) = 1 / sx;
    r.At(0, 3) = 0.5f - c.x / sx;
    r.At(1, 2) = 1 / sz;
    r.At(1, 3) = 0.5f - c.z / sz;
    r.At(3, 3) = 1;
    return r;
}

}  // namespace

void SceneDrawListBuilder::Build(int screenWidth, int screenHeight, SceneDrawList& out) {
    out.Clear();
    Camera* camera = Camera::Main();
    // This return leaves the list cleared, and it keeps a zero height out of the aspect division.
    if (!camera || screenWidth <= 0 || screenHeight <= 0) return;
    const Transform::World eye = camera->GetTransform().GetWorld();
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    out.hasCamera = true;
    out.cameraPosition = eye.position;
    out.view = Mat4::View(eye.position, eye.rotation);
    out.projection = camera->orthographic
                         ? Mat4::Orthographic(camera->orthographicSize, aspect, camera->nearClipPlane,
                                              camera->farClipPlane)
                         : Mat4::Perspective(camera->fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane);

    for (Visual* visual : SceneObject::FindObjectsOfType<Visual>()) {
        const SceneObject& owner = visual->Owner();
        const Transform::World world = owner.GetTransform().GetWorld();
        const Mat4 objectToWorld = Mat4::Trs(world.position, world.rotation, world.scale);
        const Color color = visual->EffectiveColor();

        int mask = -1;
        Mat4 maskFromLocal;
        if (const PaintLayer* layer = owner.TryGetComponent<PaintLayer>(); layer && layer->Enabled()) {
            // The size before the push is the index of the entry about to be added. Each visual
            // gets its own entry, since the erased colour is the visual's and not the layer's.
            mask = static_cast<int>(out.masks.size());
            out.masks.push_back({layer->InstanceId(), layer->Revision(), layer->Width(), layer->Height(),
                                 &layer->Values(), visual->erasedColor});
            maskFromLocal = MaskFromLocal(*layer);
        }

        // Stays null without an enabled filter, and the visual's own primitive is then drawn.
        std::shared_ptr<const Mesh> objectMesh;
        if (const MeshFilter* filter = owner.TryGetComponent<MeshFilter>(); filter && filter->Enabled())
            objectMesh = filter->sharedMesh;

        auto add = [&](VisualMesh mesh, const Mat4& localFromMesh, const Mat4& model) {
            MeshDraw d;
            d.mesh = mesh;
            d.objectMesh = objectMesh;
            d.model = model;
            d.color = color;
            d.texture = visual->texture;
            d.mask = mask;
            // Read right to left: unit mesh point to object-local point, then to mask (u, v).
            if (mask >= 0) d.maskFromMesh = maskFromLocal * localFromMesh;
            d.maskAllFaces = mesh == VisualMesh::Quad;
            out.meshes.push_back(std::move(d));
        };

        const Quat localRotation = Quat::Euler(visual->rotation);
        if (visual->billboard && visual->mesh == VisualMesh::Quad) {
            // Turned with the camera, so the quad's face (its -Z side) looks back at it.
            Vec3 centre = objectToWorld.TransformPoint(visual->offset);
            // The object's scale still applies, but its rotation is replaced by the camera's.
            Vec3 size = Vec3::Scale(visual->size, world.scale);
            Mat4 model = Mat4::Trs(centre, eye.rotation * localRotation, size);
            // The mask keeps the unturned local placement, so the painted area does not slide as
            // the camera moves.
            add(VisualMesh::Quad, Mat4::Trs(visual->offset, localRotation, visual->size), model);
        } else if (visual->mesh == VisualMesh::Capsule && !objectMesh) {
            // A cylinder between two spheres keeps the caps round whatever the height.
            Vec3 s = visual->size;
            // Size (1, 2, 1) gives diameter 1 and body 1: the caps sit at y = ±0.5 and reach ±1,
            // the full height of 2. When the height is below the diameter, the body clamps to 0
            // and both spheres share one centre.
            float diameter = std::min(s.x, s.z);
            float body = std::max(0.0f, s.y - diameter);
            Mat4 frame = Mat4::Trs(visual->offset, localRotation, Vec3::One());
            Mat4 cylinder = frame * Mat4::Scale({s.x, body, s.z});
            add(VisualMesh::Cylinder, cylinder, objectToWorld * cylinder);
            for (float end : {-0.5f, 0.5f}) {
                Mat4 cap = frame * Mat4::Translation({0, end * body, 0}) * Mat4::Scale({s.x, diameter, s.z});
                add(VisualMesh::Sphere, cap, objectToWorld * cap);
            }
        } else {
            Mat4 local = Mat4::Trs(visual->offset, localRotation, visual->size);
            add(visual->mesh, local, objectToWorld * local);
        }

        if (visual->shadow) {
            // The wider horizontal side sets the radius: size 1 at scale 2 gives 1.6. The blob is
            // lifted 0.02 above the object's position, which keeps it off a surface at that
            // height.
            float footprint = std::max(visual->size.x * world.scale.x, visual->size.z * world.scale.z);
            out.shadows.push_back({world.position + Vec3{0, 0.02f, 0}, 0.8f * footprint});
        }
    }
}

}  // namespace engine::render
