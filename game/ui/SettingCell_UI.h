#pragma once
// One toggle of the settings dialog. The cell shows its setting through OnObj and keeps its toggle
// control in step with the stored value, so the first click always flips what is stored.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Toggle.h"

enum class SettingCellType { Music = 0, Sound = 1, Vibration = 2 };

class SettingCell_UI : public engine::Component {
public:
    SettingCellType type = SettingCellType::Music;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::SceneObject> OnObj;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SwitchToggle(bool On);
    // Writes the cell's setting, reads it back and shows the value read.
    void onToggle(bool on);

    static bool ReadSetting(SettingCellType type);
    static void WriteSetting(SettingCellType type, bool on);

    // "type" names the component in data, so the cell's kind is written "cellType" there.
    static void Reflect(engine::Fields<SettingCell_UI>& f) {
        f.Field("cellType", &SettingCell_UI::type).Field("toggle", &SettingCell_UI::toggle).Field("OnObj", &SettingCell_UI::OnObj);
    }

private:
    int toggleListener_ = 0;
};
