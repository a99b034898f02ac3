/*
 * Places the hole and the pointing hand for a guide step and hides the whole mask while another
 * dialog is up. SetTarget gives the hand its place and passes the hole's rectangle to the
 * RectGuidanceController, which does the drawing. Separately, OnEnter and LateUpdate compare the
 * open dialogs with steppedAside_ and switch the canvas when the answer changes.
 */
#include "game/tutorial/GuidanceMask.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/tutorial/RectGuidanceController.h"
#include "game/tutorial/SubStepGuideBase.h"
#include "game/tutorial/UIGuideManager.h"

namespace GameTutorial {

void GuidanceMask::Init() {
    UIBase::Init();
    // A controller assigned in the data wins; the lookup on the same object only fills a gap.
    if (!rectCtrl) rectCtrl.Reset(Owner().TryGetComponent<RectGuidanceController>());
}

void GuidanceMask::OnEnter(Action /*onComplete*/) {
    UIBase::OnEnter(nullptr);
    steppedAside_ = false;
    // Checked at once, so a mask entered while a dialog is already open does not wait for
    // LateUpdate to give way.
    StepAsideForDialogs();
}

void GuidanceMask::OnExit(Action /*onComplete*/) {
    ResetPanel();
    UIBase::OnExit(nullptr);
    steppedAside_ = false;
}

// Checked after every frame's updates, so a dialog opened during a frame has the screen from the next.
void GuidanceMask::LateUpdate() { StepAsideForDialogs(); }

void GuidanceMask::StepAsideForDialogs() {
    if (!IsShow()) return;
    const bool aside = OtherDialogShown();
    // The canvas is touched only on a change, not on every frame.
    if (aside == steppedAside_) return;
    steppedAside_ = aside;
    // A canvas switched off is neither drawn nor hit: the dialog's taps reach the dialog.
    if (canvas) canvas->SetEnabled(!aside);
}

bool GuidanceMask::OtherDialogShown() const {
    UIManager* ui = Managers::TryUI();
    if (!ui) return false;
    const UIBase* hud = ui->MainPanel();
    const UIGuideManager* manager = UIGuideManager::Instance();
    const SubStepGuideBase* guide = manager ? manager->CurrentStep.Get() : nullptr;
    const engine::SceneObject* shown = guide ? guide->CurrentShowObj() : nullptr;
    // The guided button's dialog is found by walking up from the button. Without this exception
    // the mask would step aside for the very dialog it is guiding in.
    const UIBase* guided = shown ? shown->TryGetComponentInParent<UIBase>() : nullptr;
    for (engine::SceneObject* layer : {ui->NormalLayer(), ui->PopLayer()}) {
        if (!layer) continue;
        for (size_t i = 0; i < layer->ChildCount(); ++i) {
            const UIBase* dialog = layer->GetChild(i).TryGetComponent<UIBase>();
            // Only direct children of the two layers are examined, and a dialog that is present
            // but not showing does not count.
            if (dialog && dialog != this && dialog != hud && dialog != guided && dialog->IsShow()) return true;
        }
    }
    return false;
}

void GuidanceMask::SetTarget(engine::RectTransform* rect, engine::SceneObject* showRectObj, HandleDirection handleDir) {
    engine::RectTransform* handRect = showRectObj ? showRectObj->TryGetComponent<engine::RectTransform>() : nullptr;
    if (!handRect) handRect = rect;
    if (handRect) SetHandle(*handRect, handleDir);
    if (rectCtrl) {
        // The target must be set first, because RefreshMask measures whatever target the
        // controller holds.
        rectCtrl->SetTarget(rect);
        rectCtrl->RefreshMask();
    }
}

void GuidanceMask::SetHandle(engine::RectTransform& rect, HandleDirection handleDir) {
    // Resetting first means every early return leaves the hand hidden, and the mirrored scale of
    // LeftBottom does not carry over to the next direction.
    ResetHandle();
    if (!tutorialHand) return;
    // The corners run bottom left, top left, top right, bottom right, hence the indices 0, 1 and
    // 3.
    _corners = rect.GetWorldCorners();
    const engine::Vec2 bottomLeft = WorldToCanvasPos(_corners[0]);
    const engine::Vec2 topLeft = WorldToCanvasPos(_corners[1]);
    const engine::Vec2 bottomRight = WorldToCanvasPos(_corners[3]);
    engine::Vec2 at{};
    engine::Vec3 scale{1, 1, 1};
    switch (handleDir) {
        case HandleDirection::LeftBottom:
            at = bottomLeft;
            scale = {-1, 1, 1};
            break;
        case HandleDirection::RightBottom: at = bottomRight; break;
        case HandleDirection::CenterMiddle:
            // Despite its name this lies three quarters across and one quarter up. With x from 100
            // to 300 and y from 200 to 280, the hand goes to (250, 220).
            at = {bottomLeft.x + (bottomRight.x - bottomLeft.x) * 0.75f, bottomLeft.y + (topLeft.y - bottomLeft.y) * 0.25f};
            break;
        default: return;  // Default, NULL_ and unknown values leave the hand hidden
    }
    tutorialHand->SetAnchoredPosition(at);
    tutorialHand->GetTransform().SetLocalScale(scale);
    tutorialHand->Owner().SetActive(true);
}

void GuidanceMask::ResetPanel() {
    ResetHandle();
    if (rectCtrl) rectCtrl->Reset();
}

void GuidanceMask::ResetHandle() {
    if (!tutorialHand) return;
    tutorialHand->GetTransform().SetLocalScale({1, 1, 1});
    tutorialHand->Owner().SetActive(false);
}

engine::Vec2 GuidanceMask::WorldToCanvasPos(engine::Vec3 world) {
    engine::RectTransform* own = Owner().TryGetComponent<engine::RectTransform>();
    engine::Vec2 local{};
    if (own) own->ScreenPointToLocalPoint({world.x, world.y}, canvas ? canvas->EventCamera() : nullptr, local);
    // Without a RectTransform on the mask's object this is (0, 0), which callers cannot tell from
    // a real position.
    return local;
}

void GuidanceMask::Reflect(engine::Fields<GuidanceMask>& f) {
    ReflectBase(f);
    f.Field("rectCtrl", &GuidanceMask::rectCtrl).Field("tutorialHand", &GuidanceMask::tutorialHand);
}

}  // namespace GameTutorial
