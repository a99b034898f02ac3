/*
 * Runs a station's progress bar as a coroutine and supplies the small scene helpers stations use
 * around it. FillingCor reads the cycle time through one callback and reports the end through
 * another, so it keeps no station state of its own. The bar is looked up again after each wait: if
 * it is destroyed mid-cycle only the display is lost, while the timing and the completion call go
 * on.
 */
#include "game/stations/CookingCycle.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/framework/Managers.h"

namespace {

// A wait that never ends in the frame it began: a wait asked for during the frame's updates would
// otherwise resume in that same frame's routine pass, and the start frame would count twice.
engine::Task<void> LaterFrame() {
    const int64_t frame = engine::Time::FrameCount();
    do {
        co_await engine::NextFrame();
    } while (engine::Time::FrameCount() == frame);
}

}  // namespace

engine::Task<void> CookingCycle::FillingCor(engine::Ref<FillingObject> bar, std::function<float()> cycleTime,
                                            std::function<void()> done) {
    if (FillingObject* b = bar.Get()) b->Show(true);
    float t = 0;
    // With a time of 2 s and frames of 0.5 s the fill reads 0.25, 0.5, 0.75 and 1, then the loop
    // ends. A time of 0 or less never enters the loop, so t / total cannot divide by zero.
    for (float total = cycleTime(); t < total; total = cycleTime()) {
        t += engine::Time::DeltaTime();
        if (FillingObject* b = bar.Get()) b->SetFill(t / total);
        engine::Task<void> next = LaterFrame();
        co_await next;
    }
    if (FillingObject* b = bar.Get()) b->SetFill(1);
    engine::Task<void> last = LaterFrame();
    co_await last;
    if (FillingObject* b = bar.Get()) b->Show(false);
    if (done) done();
}

void CookingCycle::ResetBar(FillingObject* bar) {
    if (!bar) return;
    bar->SetFill(0);
    bar->Show(false);
}

void CookingCycle::SetAnimatorsWorking(engine::SceneObject& root, bool working) {
    for (engine::Animator* animator : root.GetComponentsInChildren<engine::Animator>(true))
        animator->SetBool("IsWorking", working);
}

void CookingCycle::PlayEffect(engine::ParticleSystem* effect, bool play) {
    if (!effect) return;
    if (play)
        effect->Play();
    else
        effect->Stop();
}

void CookingCycle::SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void CookingCycle::ScaleIn(engine::SceneObject* object) {
    if (!object) return;
    engine::Transform& t = object->GetTransform();
    // The scale is read before it is zeroed because it is the tween's end value; in the other
    // order the object would stay at zero.
    const engine::Vec3 own = t.LocalScale();
    t.SetLocalScale(engine::Vec3::Zero());
    engine::Tween::LocalScale(t, own, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(*object);
}

engine::SceneObject& CookingCycle::MakeItem(ItemType type, const engine::Transform& at) {
    engine::SceneObject& item = Managers::Resource().Create("Item/" + ItemTypeName(type));
    item.GetTransform().SetPosition(at.Position());
    item.GetTransform().SetRotation(at.Rotation());
    return item;
}
