#pragma once
namespace engine {
// Lets templates name "Animator", "Animation", "ParticleSystem" and "Renderer".
void RegisterAnimTypes();
}  // namespace engine
