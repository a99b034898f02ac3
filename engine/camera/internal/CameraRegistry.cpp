/*
 * Fetches the registry from the current application, which creates it on first use.
 */
#include "engine/camera/internal/CameraRegistry.h"

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"

namespace engine::internal {

CameraRegistry& CameraRegistry::Current() { return Application::Current().GetOrAddService<CameraRegistry>(); }

}  // namespace engine::internal
