#pragma once
// The level tutorial's screen hint: a line of text in a panel near the bottom of the screen, clear of
// the HUD, with a hand that sways as a finger dragging the joystick would. Its canvas draws beneath
// the dialogs and takes no taps, so the player walks and presses as without it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class Fields;
class Text;
class RectTransform;
}  // namespace engine

namespace GameTutorial {

class TutorialHint : public engine::Component {
public:
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::RectTransform> hand;
    // How far the hand sways to each side, canvas units, and the seconds of one sway.
    float handSway = 30;
    float swayPeriod = 1.6f;

    void Awake() override;
    void Update() override;

    void Show(const std::string& line, bool withHand);
    void Hide();
    bool IsShown() const { return panel && panel->ActiveSelf(); }

    static void Reflect(engine::Fields<TutorialHint>& f);

private:
    float handHomeX_ = 0;
    float swayTime_ = 0;
};

}  // namespace GameTutorial
