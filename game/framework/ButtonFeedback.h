#pragma once
// Makes its button click audibly and tick the phone's haptics.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

class ButtonFeedback : public engine::Component {
public:
    engine::Ref<engine::Button> btn;  // the button on the same object

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The Pop sound and the selection haptic (only while the vibration setting is on).
    void Feedback();

private:
    int listener_ = 0;
};
