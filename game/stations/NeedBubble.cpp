/*
 * Shows an icon with a count and gives the root a short pulse when the count changes. Pop starts
 * the growth and sets the timer; Update runs it down and starts the shrink, so the pulse needs
 * Update to be running.
 */
#include "game/stations/NeedBubble.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

void NeedBubble::Update() {
    if (!isPoping) return;
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    isPoping = false;
    if (engine::SceneObject* r = root.Get()) engine::Tween::LocalScale(r->GetTransform(), 1.f, 0.1f).SetTarget(*r);
}

void NeedBubble::Init(const std::string& icon, int max) {
    if (engine::Image* image = img_icon.Get()) image->sprite = icon;
    maxCount = max;
    curCount = 0;
    SetText();
}

void NeedBubble::UpdateData(int count) {
    curCount = count;
    SetText();
    Pop();
}

void NeedBubble::Pop() {
    // A pulse in progress is not restarted, so rapid updates cannot hold the bubble enlarged. The
    // text still changes, since UpdateData sets it first.
    if (isPoping) return;
    isPoping = true;
    if (engine::SceneObject* r = root.Get()) engine::Tween::LocalScale(r->GetTransform(), 1.2f, 0.1f).SetTarget(*r);
    timer = popInterval;
}

void NeedBubble::Show() {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
}

void NeedBubble::Hide() {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
}

void NeedBubble::FaceToCamera(const engine::Camera& camera) {
    const engine::Transform& view = camera.GetTransform();
    GetTransform().SetRotation(engine::Quat::LookRotation(view.Forward(), view.Up()));
}

void NeedBubble::SetText() {
    if (engine::Text* text = txt_count.Get()) text->text = std::to_string(curCount) + "/" + std::to_string(maxCount);
}
