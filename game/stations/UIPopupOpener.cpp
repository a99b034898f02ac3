/*
 * Scales a page in and out as the player enters and leaves the trigger. Start records the full
 * size and hides the page; each pop then kills the running tween before starting its own, so two
 * never fight over the scale.
 */
#include "game/stations/UIPopupOpener.h"

#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

void UIPopupOpener::Start() {
    engine::SceneObject* page = uiPage.Get();
    if (!page) return;
    // Only a scale of zero on all three axes is replaced: {0, 0, 0} becomes {1, 1, 1}, while {0,
    // 1, 1} is kept.
    const engine::Vec3 scale = page->GetTransform().LocalScale();
    // A page authored at scale 0 pops up to full size.
    originalScale = (scale.x == 0 && scale.y == 0 && scale.z == 0) ? engine::Vec3{1, 1, 1} : scale;
    page->GetTransform().SetLocalScale({0, 0, 0});
    page->SetActive(false);
}

void UIPopupOpener::OnDisable() { PopOut(); }

void UIPopupOpener::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) PopIn();
}

void UIPopupOpener::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) PopOut();
}

void UIPopupOpener::PopIn() {
    engine::SceneObject* page = uiPage.Get();
    if (!page) return;
    // A shrink still running must be stopped first, or its completion would switch off the page
    // just opened.
    engine::TweenManager::Current().Kill(page->GetTransform());
    page->SetActive(true);
    engine::Tween::LocalScale(page->GetTransform(), originalScale, 0.2f).SetEase(engine::Ease::OutBack);
}

void UIPopupOpener::PopOut() {
    engine::SceneObject* page = uiPage.Get();
    if (!page || !page->ActiveSelf()) return;
    // A pop-in still running shrinks from where it is.
    engine::TweenManager::Current().Kill(page->GetTransform());
    // The callback holds the page, not the opener, so the shrink can finish even if the opener is
    // gone by then.
    engine::Ref<engine::SceneObject> target(page);
    engine::Tween::LocalScale(page->GetTransform(), 0.0f, 0.2f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([target] {
            if (target) target->SetActive(false);
        });
}

void UIPopupOpener::Reflect(engine::Fields<UIPopupOpener>& f) {
    f.Field("uiPage", &UIPopupOpener::uiPage).Field("originalScale", &UIPopupOpener::originalScale);
}
