#include "app/TypeRegistration.h"

#include "app/LoopProbe.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/data/Reflection.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"

namespace restaurant {

void RegisterTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterCameraTypes();
    engine::RegisterUiTypes();
    engine::RegisterAudioTypes();
    engine::ComponentTypes::Register<LoopProbe>("LoopProbe");
}

}  // namespace restaurant
