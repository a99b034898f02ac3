#pragma once
namespace engine {
// Lets templates name "Animator", "ParticleSystem" and "Renderer".
void RegisterAnimTypes();
}  // namespace engine
