#include "app/TypeRegistration.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/data/Reflection.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/framework/GameTypes.h"

namespace restaurant {

void RegisterTypes() {
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterCameraTypes();
    engine::RegisterUiTypes();
    engine::RegisterAudioTypes();
    RegisterGameTypes();
}

}  // namespace restaurant
