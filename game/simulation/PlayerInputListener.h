#pragma once
// Feeds the on-screen joystick's direction to the player's entity every frame while its object is
// active; the joystick system consumes the reading.
#include "engine/core/SceneObject.h"

class PlayerInputListener : public engine::Component {
public:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool subscribed_ = false;
};
