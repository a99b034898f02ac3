/*
 * Shows and hides a dialog through the canvas that Init looked up.
 */
#include "game/framework/UIBase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

void UIBase::Init() {
    canvasGroup.Reset(TryGetComponent<engine::CanvasGroup>());
    canvas.Reset(TryGetComponent<engine::Canvas>());
}

void UIBase::OnEnter(Action onComplete) {
    if (canvas) canvas->SetEnabled(true);
    isShow = true;
    // Called last, so the callback already sees IsShow() as true, even for a dialog without a
    // canvas.
    if (onComplete) onComplete();
}

void UIBase::OnExit(Action onComplete) {
    if (canvas) canvas->SetEnabled(false);
    isShow = false;
    if (onComplete) onComplete();
}
