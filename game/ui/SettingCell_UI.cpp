/*
 * Connects a toggle control to one stored game setting: Start loads the value into the view, and
 * later changes are written and read back.
 */
#include "game/ui/SettingCell_UI.h"

#include "engine/ui/Toggle.h"
#include "game/ui/GameSetting.h"

void SettingCell_UI::Start() {
    bool on = ReadSetting(type);
    // Without notification, because a notified change would run onToggle and write the setting
    // just read.
    if (toggle) toggle->SetIsOnWithoutNotify(on);
    SwitchToggle(on);
}

void SettingCell_UI::OnEnable() {
    if (toggle) toggleListener_ = toggle->AddValueChangedListener([this](bool on) { onToggle(on); });
}

void SettingCell_UI::OnDisable() {
    if (toggle) toggle->RemoveValueChangedListener(toggleListener_);
    toggleListener_ = 0;
}

void SettingCell_UI::SwitchToggle(bool On) {
    if (OnObj) OnObj->SetActive(On);
}

void SettingCell_UI::onToggle(bool on) {
    WriteSetting(type, on);
    // Shows what the store holds, which need not be the value asked for.
    SwitchToggle(ReadSetting(type));
}

bool SettingCell_UI::ReadSetting(SettingCellType type) {
    switch (type) {
        case SettingCellType::Music: return GameSetting::IsBgmOn();
        case SettingCellType::Sound: return GameSetting::IsSoundOn();
        case SettingCellType::Vibration: return GameSetting::IsVibrating();
    }
    // Reached only by a value outside the enum, which reads as on.
    return true;
}

void SettingCell_UI::WriteSetting(SettingCellType type, bool on) {
    switch (type) {
        case SettingCellType::Music: GameSetting::SetIsBgmOn(on); break;
        case SettingCellType::Sound: GameSetting::SetIsSoundOn(on); break;
        case SettingCellType::Vibration: GameSetting::SetIsVibrating(on); break;
    }
}
