/*
 * Fills the reward rows and animates the popup in and out through one shared sequence. Initialize
 * decides which rows are active, and Play reads that state to choose what to fade, so Initialize
 * has to come first. OK replaces the running sequence with the closing one, whose last step asks
 * the UI manager to close the popup. Player movement is off between OnEnter and OnExit.
 */
#include "game/ui/PurchaseSuccessPop.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/ui/PanelOpening.h"

namespace {

// A row without a CanvasGroup gets one on first use, and later calls find that same one.
engine::CanvasGroup& RowGroup(RewardUIItem& row) {
    auto* group = row.Owner().TryGetComponent<engine::CanvasGroup>();
    return group ? *group : row.Owner().AddComponent<engine::CanvasGroup>();
}

}  // namespace

void PurchaseSuccessPop::OnEnable() {
    if (btn_ok) clickId_ = btn_ok->AddClickListener([this] { OnOkClick(); });
}

void PurchaseSuccessPop::OnDisable() {
    if (btn_ok && clickId_ >= 0) btn_ok->RemoveClickListener(clickId_);
    clickId_ = -1;
}

void PurchaseSuccessPop::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    PanelOpening::EnablePlayerMove(false);
}

void PurchaseSuccessPop::OnExit(Action onComplete) {
    seq_.Kill();
    PanelOpening::EnablePlayerMove(true);
    UIBase::OnExit(std::move(onComplete));
}

PurchaseSuccessPop& PurchaseSuccessPop::Initialize(const std::vector<RewardUIItemInfo>& infos) {
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        RewardUIItem* row = rewardItems[i].Get();
        if (!row) continue;
        // With five rows and two infos, rows 0 and 1 are filled and rows 2 to 4 are hidden.
        row->Owner().SetActive(i < infos.size());
        if (i < infos.size()) row->Initialize(infos[i]);
    }
    return *this;
}

PurchaseSuccessPop& PurchaseSuccessPop::Initialize(const RewardUIItemInfo& info) { return Initialize(std::vector<RewardUIItemInfo>{info}); }

PurchaseSuccessPop& PurchaseSuccessPop::InitializeGem(int gemCount) {
    return Initialize(RewardUIItemInfo{gem_Icon, true, std::to_string(gemCount), false});
}

void PurchaseSuccessPop::Play() {
    seq_.Kill();
    if (panelRoot) panelRoot->GetTransform().SetLocalScale({0, 0, 0});
    if (btn_ok) btn_ok->GetTransform().SetLocalScale({0, 0, 0});
    seq_ = engine::Sequence::Create();
    if (panelRoot) seq_.Append(engine::Tween::LocalScale(panelRoot->GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
    fadedRows_ = 0;
    for (auto& ref : rewardItems) {
        RewardUIItem* row = ref.Get();
        if (!row) continue;
        engine::CanvasGroup& group = RowGroup(*row);
        // Done before the active check, so a hidden row is made transparent too and stays so until
        // a later Play fades it in.
        group.alpha = 0;
        if (!row->Owner().ActiveSelf()) continue;
        engine::Ref<engine::CanvasGroup> g(&group);
        seq_.Append(engine::Tween::FloatFromTo(0, 1, 0.2f, [g](float a) {
            if (g) g->alpha = a;
        }));
        ++fadedRows_;
    }
    if (btn_ok) seq_.Append(engine::Tween::LocalScale(btn_ok->GetTransform(), 1.0f, 0.3f));
}

void PurchaseSuccessPop::OnOkClick() { PlayClosing(true); }

void PurchaseSuccessPop::PlayClosing(bool closeAtEnd) {
    // Stops an opening still in progress, which would otherwise drive the same scales as the
    // closing.
    seq_.Kill();
    seq_ = engine::Sequence::Create();
    if (btn_ok) seq_.Append(engine::Tween::LocalScale(btn_ok->GetTransform(), 0.0f, 0.2f));
    if (panelRoot) seq_.Append(engine::Tween::LocalScale(panelRoot->GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack));
    if (!closeAtEnd) return;
    // The name is copied so that the callback does not need the popup itself.
    const std::string name = Owner().Name();
    seq_.AppendCallback([name] {
        if (UIManager* ui = Managers::TryUI()) ui->CloseUI(name);
    });
}
