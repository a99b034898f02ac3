/*
 * Shows and hides the hint panel and swings its hand sideways around the position it had at Awake.
 * Show restarts the swing from the centre, and Update advances it while panel and hand are active.
 */
#include "game/tutorial/TutorialHint.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Reflection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace GameTutorial {

void TutorialHint::Awake() {
    if (hand) handHomeX_ = hand->AnchoredPosition().x;
    Hide();
}

void TutorialHint::Update() {
    // The last test also keeps a zero period out of the fmod and the division below.
    if (!IsShown() || !hand || !hand->Owner().ActiveSelf() || !(swayPeriod > 0)) return;
    swayTime_ = std::fmod(swayTime_ + engine::Time::DeltaTime(), swayPeriod);
    // With the defaults, 0.4 s is a quarter of 1.6 s, so the hand stands 30 units right of home;
    // at 1.2 s it is 30 units left.
    const float phase = swayTime_ / swayPeriod * 6.2831853f;
    const engine::Vec2 at = hand->AnchoredPosition();
    hand->SetAnchoredPosition({handHomeX_ + handSway * std::sin(phase), at.y});
}

void TutorialHint::Show(const std::string& line, bool withHand) {
    if (text) text->text = line;
    if (hand) {
        swayTime_ = 0;
        hand->SetAnchoredPosition({handHomeX_, hand->AnchoredPosition().y});
        hand->Owner().SetActive(withHand);
    }
    if (panel) panel->SetActive(true);
}

void TutorialHint::Hide() {
    if (panel) panel->SetActive(false);
}

void TutorialHint::Reflect(engine::Fields<TutorialHint>& f) {
    f.Field("panel", &TutorialHint::panel)
        .Field("text", &TutorialHint::text)
        .Field("hand", &TutorialHint::hand)
        .Field("handSway", &TutorialHint::handSway)
        .Field("swayPeriod", &TutorialHint::swayPeriod);
}

}  // namespace GameTutorial
