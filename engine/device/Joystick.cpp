/*
 * Stores a direction of length 1 at most, and a touch flag that Set raises and Release clears.
 */
#include "engine/device/Joystick.h"

#include <cmath>

namespace engine {

void Joystick::Set(JoystickDirection direction) {
    // A NaN would slip past the length test, and an infinity would become NaN in the division.
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) direction = {};
    float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // For example, (3, 4) has length 5 and becomes (0.6, 0.8); shorter vectors keep their length.
    if (length > 1.0f) {
        direction.x /= length;
        direction.y /= length;
    }
    direction_ = direction;
    touched_ = true;
}

void Joystick::Release() {
    direction_ = {};
    touched_ = false;
}

}  // namespace engine
