#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/data/Reflection.h"

namespace engine {

void RegisterAnimTypes() {
    ComponentTypes::Register<Animator>("Animator", [](Fields<Animator>&) {});
    ComponentTypes::Register<ParticleSystem>("ParticleSystem", [](Fields<ParticleSystem>& f) {
        f.Setter("duration", &ParticleSystem::SetDuration)
            .Setter("looping", &ParticleSystem::SetLooping)
            .Setter("playOnAwake", &ParticleSystem::SetPlayOnAwake)
            .Setter("startLifetime", &ParticleSystem::SetStartLifetime);
    });
    ComponentTypes::Register<Renderer>("Renderer", [](Fields<Renderer>&) {});
}

}  // namespace engine
