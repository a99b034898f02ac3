#include "game/ui/HudShortcutButton.h"

#include "engine/log/Log.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"

void HudShortcutButton::Awake() {
    button_.Reset(TryGetComponent<engine::Button>());
    BindReddot();
}

void HudShortcutButton::OnEnable() {
    if (engine::Button* b = button_.Get()) listener_ = b->AddClickListener([this] { Click(); });
}

void HudShortcutButton::OnDisable() {
    if (engine::Button* b = button_.Get()) b->RemoveClickListener(listener_);
    listener_ = 0;
}

bool HudShortcutButton::Click() {
    UIManager* ui = Managers::TryUI();
    if (!ui) return false;
    try {
        // The manager enters a dialog that is not shown and leaves a shown one as it is.
        return ui->OpenUI<UIBase>(DialogName(), true) != nullptr;
    } catch (const MissingDialogError& e) {
        engine::Log::Warning(std::string(Owner().Name()) + ": " + e.what());
        return false;
    }
}
