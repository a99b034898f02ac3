#include "game/ui/RewardButtonBase.h"

#include "engine/core/SceneObject.h"

void RewardButtonBase::Awake() {
    if (!button) button.Reset(Owner().TryGetComponent<engine::Button>());
}

void RewardButtonBase::OnEnable() {
    if (button) clickId_ = button->AddClickListener([this] { OnBtnClick(); });
}

void RewardButtonBase::OnDisable() {
    if (button && clickId_ >= 0) button->RemoveClickListener(clickId_);
    clickId_ = -1;
}
