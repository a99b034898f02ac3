/*
 * Ties the type, field and enum names used in data to the animation and drawing components behind
 * them. One function makes every registration: each component passes a lambda that lists its
 * fields, and each enum passes a table of names and values. Nothing is created or played here; the
 * tables only describe how a component is filled in.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorBoolClips.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/Visual.h"
#include "engine/data/Reflection.h"

namespace engine {

void RegisterAnimTypes() {
    // The empty lambda still makes the type known by name, but it offers no fields to set.
    ComponentTypes::Register<Animator>("Animator", [](Fields<Animator>&) {});
    // The strings are the spelling used in data, separate from the C++ names: an enumerator can be
    // renamed freely, while a changed string stops matching data that uses it.
    Enums::Register<AnimationProperty>({{"LocalPosition", AnimationProperty::LocalPosition},
                                        {"LocalEulerAngles", AnimationProperty::LocalEulerAngles},
                                        {"LocalScale", AnimationProperty::LocalScale}});
    Enums::Register<AnimationWrapMode>({{"Once", AnimationWrapMode::Once}, {"Loop", AnimationWrapMode::Loop}});
    ComponentTypes::Register<Animation>("Animation", [](Fields<Animation>& f) { f.Field("clips", &Animation::clips); });
    ComponentTypes::Register<AnimatorBoolClips>("AnimatorBoolClips", [](Fields<AnimatorBoolClips>& f) {
        f.Field("animator", &AnimatorBoolClips::animator)
            .Field("animation", &AnimatorBoolClips::animation)
            .Field("parameter", &AnimatorBoolClips::parameter)
            .Field("whenTrue", &AnimatorBoolClips::whenTrue)
            .Field("whenFalse", &AnimatorBoolClips::whenFalse);
    });
    ComponentTypes::Register<ParticleSystem>("ParticleSystem", [](Fields<ParticleSystem>& f) {
        // These values go in through the component's setters, not straight into members, so
        // whatever a setter does besides storing happens on load too.
        f.Setter("duration", &ParticleSystem::SetDuration)
            .Setter("looping", &ParticleSystem::SetLooping)
            .Setter("playOnAwake", &ParticleSystem::SetPlayOnAwake)
            .Setter("startLifetime", &ParticleSystem::SetStartLifetime);
    });
    ComponentTypes::Register<Renderer>("Renderer", [](Fields<Renderer>&) {});
    Enums::Register<VisualMesh>({{"Box", VisualMesh::Box}, {"Cylinder", VisualMesh::Cylinder},
                                 {"Capsule", VisualMesh::Capsule}, {"Sphere", VisualMesh::Sphere},
                                 {"Quad", VisualMesh::Quad}, {"Cone", VisualMesh::Cone}, {"Wedge", VisualMesh::Wedge}});
    ComponentTypes::Register<Visual>("Visual", [](Fields<Visual>& f) {
        f.Field("mesh", &Visual::mesh)
            .Field("size", &Visual::size)
            .Field("offset", &Visual::offset)
            .Field("rotation", &Visual::rotation)
            .Field("color", &Visual::color)
            .Field("erasedColor", &Visual::erasedColor)
            .Field("texture", &Visual::texture)
            .Field("billboard", &Visual::billboard)
            .Field("shadow", &Visual::shadow);
    });
    // A filter names the primitive it starts from; scripts may replace it with their own copy.
    ComponentTypes::Register<MeshFilter>("MeshFilter", [](Fields<MeshFilter>& f) {
        // A plain field would not do, because the data holds a primitive's name while the member
        // holds a mesh. The name is read as a VisualMesh first and then exchanged for that
        // primitive's mesh.
        f.Custom("mesh", [](const Json& j, MeshFilter& filter, ReadContext& ctx) {
            VisualMesh kind = VisualMesh::Box;
            FieldCodec<VisualMesh>::Read(j, kind, ctx, "mesh");
            filter.sharedMesh = Mesh::Primitive(kind);
            // The null mesh has already been assigned when the failure is reported, so the filter
            // is left without one.
            if (!filter.sharedMesh) ctx.Fail("mesh", "has no mesh of its own (a capsule is drawn as three parts)");
        });
    });
}

}  // namespace engine
