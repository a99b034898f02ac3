/*
 * Runs the settings dialog's entry and exit: the player is held on entry and released as soon as
 * the exit begins, while the base exit waits for the window's closing tween. One tween handle
 * serves both directions, so each one kills the other before it starts.
 */
#include "game/ui/SettingPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/simulation/CombineHelper.h"
#include "game/simulation/Player.h"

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

namespace {
// The player stands still while the dialog is open; before the player is spawned there is nothing to hold.
void EnablePlayerMove(bool enable) {
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    if (!player) return;
    // A negative id means the player has no entity yet, so there is no movement to switch.
    int entity = player->EntityId();
    if (entity >= 0) Project::Helper::EcsComponentHelper::CombineHelper::EnableMove(entity, enable);
}
}  // namespace

void SettingPanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    EnablePlayerMove(false);
    if (!window) return;
    windowTween_.Kill();
    window->GetTransform().SetLocalScale({0, 0, 0});
    windowTween_ = engine::Tween::LocalScale(window->GetTransform(), 1.0f, 0.3f);
}

void SettingPanel::OnExit(Action onComplete) {
    EnablePlayerMove(true);
    // Without a window there is no tween to wait for, so the base exit runs at once and the caller
    // still gets its completion.
    if (!window) {
        UIBase::OnExit(std::move(onComplete));
        return;
    }
    windowTween_.Kill();
    // The tween can outlive the panel; the reference lets its callback find out.
    engine::Ref<SettingPanel> self(this);
    windowTween_ = engine::Tween::LocalScale(window->GetTransform(), 0.0f, 0.4f)
                       .SetEase(engine::Ease::InBack)
                       .OnComplete([self, onComplete = std::move(onComplete)] {
                           if (self) self->UIBase::OnExit(onComplete);
                       });
}

void SettingPanel::Close() { Managers::UI().CloseUI("SettingPanel", false); }
