#pragma once
namespace engine {
// Lets scenes and templates name the physics components ("BoxCollider", "Rigidbody", ...).
void RegisterPhysicsTypes();
}  // namespace engine
