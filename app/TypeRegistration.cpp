/*
 * Forwards to RegisterGameTypes; Runner::Boot calls it before loading the first scene.
 */
#include "app/TypeRegistration.h"

#include "game/framework/GameTypes.h"

namespace restaurant {

void RegisterTypes() { RegisterGameTypes(); }

}  // namespace restaurant
