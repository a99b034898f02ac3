/*
 * Runs the upgrade dialog's opening, its delayed closing and the filling of its cells. OnExit
 * starts a routine that finishes the exit later, and OnEnter cancels it, so the two share exit_.
 * SetData assigns upgrades to cells, and UpdateCellsUI only redraws what they already hold.
 */
#include "game/ui/UpgradePanel.h"

#include "engine/anim/Animation.h"
#include "game/config/WorldConfig.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/ui/PanelOpening.h"

void UpgradePanel::OnEnable() {
    if (btn_close) closeListener_ = btn_close->AddClickListener([this] { Close(); });
}

void UpgradePanel::OnDisable() {
    if (btn_close && closeListener_ >= 0) btn_close->RemoveClickListener(closeListener_);
    closeListener_ = -1;
}

void UpgradePanel::OnEnter(Action onComplete) {
    // Walking back in while the last visit still closes keeps the dialog open.
    exit_.Stop();
    UIBase::OnEnter(std::move(onComplete));
    PlayClip(OPEN);
    PanelOpening::EnablePlayerMove(false);
    opening_.Kill();
    opening_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
}

void UpgradePanel::OnExit(Action onComplete) {
    PlayClip(CLOSE);
    // A second close restarts the wait, so only one delayed exit is pending.
    exit_.Stop();
    engine::Ref<UpgradePanel> self(this);
    exit_ = engine::StartRoutine(*this, VantoUtility::DelayCall(1, [self, onComplete = std::move(onComplete)] {
        // The panel may be gone by the time the delay ends.
        if (!self) return;
        self->UIBase::OnExit(onComplete);
        PanelOpening::EnablePlayerMove(true);
    }));
}

void UpgradePanel::SetData(const WorldConfig& config) {
    // Compares addresses, not contents: a configuration edited in place does not refill the cells.
    if (hasInit && filledWith_ == &config) return;
    hasInit = true;
    filledWith_ = &config;
    const auto& upgrades = config.upgradeCellConfigs;
    for (size_t i = 0; i < cells.size(); ++i) {
        UpgradeCell_UI* cell = cells[i].Get();
        if (!cell) continue;
        // With 6 cells and 4 upgrades, cells 4 and 5 hide; upgrades beyond the number of cells are
        // not shown.
        const bool shown = i < upgrades.size();
        cell->Owner().SetActive(shown);
        if (shown) cell->SetData(upgrades[i]);
    }
}

void UpgradePanel::UpdateCellsUI() {
    for (auto& cell : cells)
        if (cell) cell->UpdateUI();
}

void UpgradePanel::Close() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI("UpgradePanel");
}

void UpgradePanel::PlayClip(const char* name) {
    auto* animation = TryGetComponent<engine::Animation>();
    // A clip the animation does not have is skipped, and the dialog opens or closes without it.
    if (animation && animation->TryGetState(name)) animation->Play(name);
}

void UpgradePanel::Reflect(engine::Fields<UpgradePanel>& f) {
    ReflectBase(f);
    f.Field("btn_close", &UpgradePanel::btn_close)
        .Field("cells", &UpgradePanel::cells)
        .Field("bg", &UpgradePanel::bg)
        .Field("panelRect", &UpgradePanel::panelRect);
}
