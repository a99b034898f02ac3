#pragma once
// The guidance mask dialog: darkens the screen except for a rectangular hole over the button to tap,
// with a hand pointing at it. Its hole is driven by the RectGuidanceController on the same object and
// its clicks go through GuidePostEvent. While another dialog is shown (a level-up reward, an investor)
// the mask steps aside, so that dialog is drawn over it and takes its taps; it comes back once that
// dialog has closed. The HUD and the dialog holding the guided button do not count.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "game/framework/UIBase.h"

namespace engine {
class RectTransform;
}

namespace GameTutorial {

class RectGuidanceController;

class GuidanceMask : public UIBase {
public:
    enum class HandleDirection { NULL_ = -1, Default = 0, LeftBottom = 1, RightBottom = 2, CenterMiddle = 3 };

    engine::Ref<RectGuidanceController> rectCtrl;
    engine::Ref<engine::RectTransform> tutorialHand;

    void Init() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;
    void LateUpdate() override;

    // The hole uncovers `rect`; the hand points at `showRectObj`'s rectangle when it has one, else at
    // `rect`.
    void SetTarget(engine::RectTransform* rect, engine::SceneObject* showRectObj, HandleDirection handleDir);
    void SetHandle(engine::RectTransform& rect, HandleDirection handleDir);
    void ResetPanel();
    void ResetHandle();
    // A world point taken as a screen position, in the canvas's local coordinates.
    engine::Vec2 WorldToCanvasPos(engine::Vec3 world);

    static void Reflect(engine::Fields<GuidanceMask>& f);

    // True while the mask stands aside for another dialog.
    bool SteppedAside() const { return steppedAside_; }

private:
    bool OtherDialogShown() const;
    void StepAsideForDialogs();

    std::array<engine::Vec3, 4> _corners{};
    bool steppedAside_ = false;
};

}  // namespace GameTutorial
