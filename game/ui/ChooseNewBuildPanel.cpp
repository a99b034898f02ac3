/*
 * Runs one showing of the build-choice dialog, from filled cells to a single pick or a close.
 * SetChoiceData or SetMaxChoiceData fills the cells and focuses the first; the callbacks wired in
 * Init then bring focus changes and picks back to the panel. GetChoice closes the dialog and
 * raises the completion event, while OnExit holds back the cell reset and the player's movement
 * for ResetDelay. closing_ and picked_ guard against late clicks and are cleared by OnEnter.
 */
#include "game/ui/ChooseNewBuildPanel.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "game/framework/CameraController.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/SelectBuild.h"
#include "game/ui/PanelOpening.h"

void ChooseNewBuildPanel::Init() {
    UIBase::Init();
    for (const auto& ref : buildCellList) {
        NewBuildCell_UI* cell = ref.Get();
        if (!cell) continue;
        engine::Ref<ChooseNewBuildPanel> self(this);
        cell->onFocused = [self](NewBuildCell_UI& focused) {
            if (!self) return;
            for (const auto& other : self->buildCellList)
                if (NewBuildCell_UI* c = other.Get(); c && c != &focused && c->preview_toggle) {
                    // Switched off silently, so the other cells' toggle handlers do not run while
                    // one cell is taking the focus.
                    c->preview_toggle->SetIsOnWithoutNotify(false);
                    if (c->focus) c->focus->SetActive(false);
                }
        };
        cell->onChoice = [self](int idx, bool isMax) {
            if (self) self->GetChoice(idx, isMax);
        };
    }
}

void ChooseNewBuildPanel::OnEnable() {
    if (close_btn) closeClickId_ = close_btn->AddClickListener([this] { OnCloseBtnClick(); });
}

void ChooseNewBuildPanel::OnDisable() {
    if (close_btn && closeClickId_ >= 0) close_btn->RemoveClickListener(closeClickId_);
    closeClickId_ = -1;
}

void ChooseNewBuildPanel::OnEnter(Action onComplete) {
    // Opened again inside the closing time: the reset of the last showing must not clear this one.
    pendingReset_.Stop();
    closing_ = false;
    picked_ = false;
    UIBase::OnEnter(std::move(onComplete));
    engine::Log::Info(std::string("Play ") + OPEN);
    PanelOpening::EnablePlayerMove(false);
    opening_.Kill();
    opening_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
}

void ChooseNewBuildPanel::OnExit(Action onComplete) {
    // An exit is already under way; going on would schedule a second reset.
    if (closing_) return;
    closing_ = true;
    opening_.Kill();
    engine::Log::Info(std::string("Play ") + CLOSE);
    engine::Ref<ChooseNewBuildPanel> self(this);
    // The base exit waits in this routine too, so the player stays still and closing_ stays set
    // until the delay has passed. OnEnter can stop the routine before any of it happens.
    pendingReset_ = engine::StartRoutine(*this, VantoUtility::DelayCall(ResetDelay, [self, done = std::move(onComplete)]() mutable {
        if (!self) return;
        self->Reset();
        PanelOpening::EnablePlayerMove(true);
        self->closing_ = false;
        self->UIBase::OnExit(std::move(done));
    }));
}

void ChooseNewBuildPanel::SetChoiceData(int buildID, int buildLevel, SelectBuild* selectBuild_) {
    // The hand appears for build 1101 at level 1 only; level 2 of the same build hides it again.
    if (tutorialHand) tutorialHand->SetActive(buildID == TutorialBuildID && buildLevel == 1);
    selectBuild.Reset(selectBuild_);
    buildID_ = buildID;
    isMax_ = false;
    if (close_btn) close_btn->Owner().SetActive(false);
    if (level_txt) level_txt->text = "Level " + std::to_string(buildLevel);
    for (size_t i = 0; i < buildCellList.size(); ++i)
        if (NewBuildCell_UI* cell = buildCellList[i].Get()) cell->Init(static_cast<int>(i), buildID, buildLevel, selectBuild_);
    FocusFirstCell();
}

void ChooseNewBuildPanel::SetMaxChoiceData(int buildID, int buildLevel, SelectBuild* selectBuild_) {
    if (tutorialHand) tutorialHand->SetActive(false);
    selectBuild.Reset(selectBuild_);
    buildID_ = buildID;
    isMax_ = true;
    if (close_btn) close_btn->Owner().SetActive(true);
    if (level_txt) level_txt->text = "Extra Level!";
    for (size_t i = 0; i < buildCellList.size(); ++i)
        if (NewBuildCell_UI* cell = buildCellList[i].Get()) cell->InitMax(static_cast<int>(i), buildID, buildLevel, selectBuild_);
    FocusFirstCell();
}

void ChooseNewBuildPanel::FocusFirstCell() {
    if (buildCellList.empty()) return;
    NewBuildCell_UI* first = buildCellList[0].Get();
    if (!first || !first->preview_toggle) return;
    first->preview_toggle->SetIsOnWithoutNotify(true);
    // The toggle was set silently, so its handler is called by hand; it thus runs once even if the
    // toggle was already on from an earlier showing.
    first->OnPreviewToggleClick(true);
}

void ChooseNewBuildPanel::Reset() {
    for (const auto& ref : buildCellList)
        if (NewBuildCell_UI* cell = ref.Get()) cell->Reset();
}

void ChooseNewBuildPanel::OnCloseBtnClick() {
    // Only the extra choice has a close button; a normal choice is left by a pick alone.
    if (!isMax_ || closing_ || !IsShow()) return;
    if (auto* camera = Managers::CameraController()) camera->RebackAim();
    Close();
    if (SelectBuild* build = selectBuild.Get()) build->ShowSelectBuildCurrentSkin();
}

void ChooseNewBuildPanel::GetChoice(int idx, bool isMax) {
    // The first pick wins. Further picks, and those arriving during the closing delay or while the
    // panel is not shown, are dropped before they can raise the event.
    if (picked_ || closing_ || !IsShow()) return;
    picked_ = true;
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (idx >= 0 && static_cast<size_t>(idx) < buildCellList.size())
        if (NewBuildCell_UI* cell = buildCellList[idx].Get()) cell->SelectPreview(idx);
    // Read before Close, so the event names the build of this showing whatever closing does to the
    // panel.
    const int buildID = buildID_;
    Close();
    if (auto* camera = Managers::CameraController()) camera->RebackAim();
    // Raised last, after the close and the camera's return have been requested. Picking cell 2 of
    // build 1101 sends 1101 and 2.
    EventCenter::Invoke(isMax ? "OnMaxBuildSelectComplete" : "OnBuildSelectComplete", buildID, idx);
}

void ChooseNewBuildPanel::Close() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI(Owner().Name());
}
