#pragma once
// The settings dialog: one cell per setting in a framed window that scales in on entry and out on
// exit.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/UIBase.h"

class SettingPanel : public UIBase {
public:
    engine::Ref<engine::SceneObject> window;
    engine::Ref<engine::Button> btn_close;

    void OnEnable() override;
    void OnDisable() override;

    void OnEnter(Action onComplete) override;
    // The base exit runs once the window has scaled away.
    void OnExit(Action onComplete) override;
    void Close();

    static void Reflect(engine::Fields<SettingPanel>& f) {
        ReflectBase(f);
        f.Field("window", &SettingPanel::window).Field("btn_close", &SettingPanel::btn_close);
    }

private:
    int closeListener_ = 0;
    engine::Tween windowTween_;
};
