/*
 * Turns a press of either button into one Choose call, Style1 for the man and Style2 for the
 * woman. Choose wears the style, records that the choice is done, unlocks both styles and destroys
 * its own object, so chosen_ is never reset.
 */
#include "game/ui/PlayerSkinChoosePanel.h"

#include "engine/core/SceneObject.h"
#include "game/progression/PlayerSkinManager.h"

void PlayerSkinChoosePanel::OnEnable() {
    if (man_btn) manClick_ = man_btn->AddClickListener([this] { OnManBtnClick(); });
    if (woman_btn) womanClick_ = woman_btn->AddClickListener([this] { OnWomanBtnClick(); });
}

void PlayerSkinChoosePanel::OnDisable() {
    if (man_btn && manClick_ >= 0) man_btn->RemoveClickListener(manClick_);
    if (woman_btn && womanClick_ >= 0) woman_btn->RemoveClickListener(womanClick_);
    // Cleared so that a second disable does not remove listeners by ids already given up.
    manClick_ = womanClick_ = -1;
}

void PlayerSkinChoosePanel::OnManBtnClick() { Choose(static_cast<int>(PlayerSkinName::Style1)); }
void PlayerSkinChoosePanel::OnWomanBtnClick() { Choose(static_cast<int>(PlayerSkinName::Style2)); }

void PlayerSkinChoosePanel::Choose(int style) {
    // Both buttons in one frame choose once.
    if (chosen_) return;
    chosen_ = true;
    PlayerSkinManager::ChooseSkin(static_cast<PlayerSkinName>(style));
    PlayerSkinManager::SetIsChooseSkinDone(true);
    UnlockBothSkin();
    Owner().SetActive(false);
    engine::SceneObject::Destroy(&Owner());
}

void PlayerSkinChoosePanel::UnlockBothSkin() {
    PlayerSkinManager::SetSkinDataActive(PlayerSkinName::Style1);
    PlayerSkinManager::SetSkinDataActive(PlayerSkinName::Style2);
}
