#pragma once
namespace engine {
// Lets scenes and templates name "Camera", "VirtualCamera" and "CameraBrain".
void RegisterCameraTypes();
}  // namespace engine
