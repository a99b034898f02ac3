#pragma once
// Placed on the hotel's rooms for the camera work they may get; it has no behaviour.
#include "engine/core/Component.h"

class RoomCameraControl : public engine::Component {};
