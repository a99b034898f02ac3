#pragma once
// The HUD's settings button: a click opens the settings dialog through the dialog manager.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"

class SettingButton : public engine::Component {
public:
    // The button clicked; the one on this object when unset.
    engine::Ref<engine::Button> button;

    void OnEnable() override;
    void OnDisable() override;

    void OpenSettings();

    static void Reflect(engine::Fields<SettingButton>& f) { f.Field("button", &SettingButton::button); }

private:
    engine::Ref<engine::Button> listened_;
    int listener_ = 0;
};
