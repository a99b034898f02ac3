#pragma once
// The on-screen joystick's direction. The touch layer (or an input script in headless runs) sets it;
// the player's movement reads it every frame.
namespace engine {

struct JoystickDirection {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const JoystickDirection&, const JoystickDirection&) = default;
};

class Joystick {
public:
    JoystickDirection Direction() const { return direction_; }
    bool IsTouched() const { return touched_; }

    // Directions longer than 1 are scaled down to length 1; the touch counts even with a zero vector.
    void Set(JoystickDirection direction);
    void Release();

private:
    JoystickDirection direction_;
    bool touched_ = false;
};

}  // namespace engine
