/*
 * Ties a click on the settings button to opening the dialog, for as long as the component is
 * enabled.
 */
#include "game/ui/SettingButton.h"

#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/ui/SettingPanel.h"

void SettingButton::OnEnable() {
    engine::Button* b = button ? button.Get() : TryGetComponent<engine::Button>();
    if (!b) return;
    // Remembered so that OnDisable unhooks this same button even if the field has changed since.
    listened_ = b;
    listener_ = b->AddClickListener([this] { OpenSettings(); });
}

void SettingButton::OnDisable() {
    if (engine::Button* b = listened_.Get()) b->RemoveClickListener(listener_);
    listened_.Reset();
    listener_ = 0;
}

void SettingButton::OpenSettings() {
    if (UIManager* ui = Managers::TryUI()) ui->OpenUI<SettingPanel>();
}
