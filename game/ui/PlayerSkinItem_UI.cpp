/*
 * Shows the state of one skin in the shop list. Init binds the row to its config and record and
 * draws the picture; UpdateItemState then redraws the marks and background from the manager, and
 * must be called again whenever ownership or the selection changes, since the row does not watch
 * for either.
 */
#include "game/ui/PlayerSkinItem_UI.h"

#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/progression/PlayerSkinManager.h"

void PlayerSkinItem_UI::Init(const SkinItemConfig& config, SkinItemData& data) {
    // Pointers, not copies: the config and the record must outlive the row.
    config_ = &config;
    data_ = &data;
    isInit = true;
    if (skinPreview) {
        if (!config.skinImage.empty()) skinPreview->sprite = Managers::Resource().LoadIcon(config.skinImage);
        if (!config.previewColors.empty()) skinPreview->color = config.previewColors.front();
    }
    UpdateItemState();
}

void PlayerSkinItem_UI::UpdateItemState() {
    if (!isInit || !config_ || !data_) return;
    const PlayerSkinManager* manager = PlayerSkinManager::Instance();
    // Compares with the shop's current pick, which may differ from the skin being worn until the
    // shop closes.
    const bool selected = manager && manager->currentPlayerSkinSelectName == config_->playerSkinName;
    const bool owned = PlayerSkinManager::IsOwned(*config_);
    if (isSelectObj) isSelectObj->SetActive(selected);
    // The record's flag that no rule sets would keep the mark hidden; a skin not owned shows it.
    if (isLockedObj) isLockedObj->SetActive(data_->isUnlocked || !owned);
    // Not owned is tested first, so a locked skin keeps the lock colour even if it is the selected
    // one.
    if (selectBg_img) selectBg_img->color = !owned ? lockBgColor : selected ? selectBgColor : unSelectBgColor;
}

void PlayerSkinItem_UI::SetOnClick(std::function<void()> onClick) {
    if (!click_btn) return;
    // Replaces the earlier handler; otherwise one click would run both.
    if (clickId_ >= 0) click_btn->RemoveClickListener(clickId_);
    clickId_ = click_btn->AddClickListener(std::move(onClick));
}

void PlayerSkinItem_UI::OnDestroy() {
    if (click_btn && clickId_ >= 0) click_btn->RemoveClickListener(clickId_);
    clickId_ = -1;
}

void PlayerSkinItem_UI::Reflect(engine::Fields<PlayerSkinItem_UI>& f) {
    f.Field("click_btn", &PlayerSkinItem_UI::click_btn)
        .Field("isSelectObj", &PlayerSkinItem_UI::isSelectObj)
        .Field("isLockedObj", &PlayerSkinItem_UI::isLockedObj)
        .Field("skinPreview", &PlayerSkinItem_UI::skinPreview)
        .Field("skinBg_img", &PlayerSkinItem_UI::skinBg_img)
        .Field("selectBg_img", &PlayerSkinItem_UI::selectBg_img)
        .Field("lockBgColor", &PlayerSkinItem_UI::lockBgColor)
        .Field("selectBgColor", &PlayerSkinItem_UI::selectBgColor)
        .Field("unSelectBgColor", &PlayerSkinItem_UI::unSelectBgColor);
}
