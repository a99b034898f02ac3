#include "game/ui/SettingPanel.h"

#include "engine/ui/Button.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"

void SettingPanel::OnEnable() {
    if (btn_close) closeListener_ = btn_close->AddClickListener([this] { Close(); });
    if (window) {
        window->GetTransform().SetLocalScale({0, 0, 0});
        engine::Tween::LocalScale(window->GetTransform(), 1.0f, 0.4f).SetEase(engine::Ease::OutBack);
    }
}

void SettingPanel::OnDisable() {
    if (btn_close) btn_close->RemoveClickListener(closeListener_);
    closeListener_ = 0;
}

void SettingPanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    if (!window) return;
    windowTween_.Kill();
    window->GetTransform().SetLocalScale({0, 0, 0});
    windowTween_ = engine::Tween::LocalScale(window->GetTransform(), 1.0f, 0.3f);
}

void SettingPanel::OnExit(Action onComplete) {
    if (!window) {
        UIBase::OnExit(std::move(onComplete));
        return;
    }
    windowTween_.Kill();
    engine::Ref<SettingPanel> self(this);
    windowTween_ = engine::Tween::LocalScale(window->GetTransform(), 0.0f, 0.4f)
                       .SetEase(engine::Ease::InBack)
                       .OnComplete([self, onComplete = std::move(onComplete)] {
                           if (self) self->UIBase::OnExit(onComplete);
                       });
}

void SettingPanel::Close() { Managers::UI().CloseUI("SettingPanel", false); }
