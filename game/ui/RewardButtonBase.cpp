#include "game/ui/RewardButtonBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

void RewardButtonBase::Awake() {
    if (!button) button.Reset(Owner().TryGetComponent<engine::Button>());
}

void RewardButtonBase::OnEnable() {
    if (button) clickId_ = button->AddClickListener([this] {
        // Two clicks in one frame (a double tap, two scripted clicks) buy once: the second would pay
        // before the owner's refresh shows the next price.
        const int64_t frame = engine::Time::FrameCount();
        if (frame == clickFrame_) return;
        clickFrame_ = frame;
        OnBtnClick();
    });
}

void RewardButtonBase::OnDisable() {
    if (button && clickId_ >= 0) button->RemoveClickListener(clickId_);
    clickId_ = -1;
}
