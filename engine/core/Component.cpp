/*
 * Keeps a component's enabled flag and loop-hook bits in step with the application's lists.
 * Lacking and sleeping are separate bits per hook, and waking puts a hook back only when neither
 * is set.
 */
#include "engine/core/Component.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() {
    if (updateSlot_ >= 0 && Application::HasCurrent()) Application::Current().UnregisterLive(*this);
}

void Component::LacksLoopHook(int hook) {
    lacksLoopHooks_ |= 1u << hook;
    if (loopSlots_[hook] >= 0 && Application::HasCurrent()) Application::Current().LeaveLoopList(*this, hook);
}

void Component::SleepLoopHook(int hook) {
    if (asleepLoopHooks_ & (1u << hook)) return;
    asleepLoopHooks_ |= 1u << hook;
    if (loopSlots_[hook] >= 0 && Application::HasCurrent()) Application::Current().LeaveLoopList(*this, hook);
}

void Component::WakeLoopHook(int hook) {
    if (!(asleepLoopHooks_ & (1u << hook))) return;
    asleepLoopHooks_ &= ~(1u << hook);
    // A hook already found to be the default stays out of its list even when woken.
    if (!(lacksLoopHooks_ & (1u << hook)) && Application::HasCurrent()) Application::Current().EnterLoopList(*this, hook);
}

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

const std::string& Component::Name() const { return owner_->Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Outside a live scene, or while lifecycle is suspended, only the flag changes here and the
    // owner is not asked to refresh.
    Scene* scene = owner_->GetScene();
    if (scene && scene->IsLive() && !Application::Current().LifecycleSuspended())
        owner_->RefreshComponent(*this, owner_->ActiveInHierarchy() && !owner_->destroyPending_);
}

bool Component::IsDestroying() const {
    if (destroyPending_) return true;
    // Walks from the owner up to the root, so a dying ancestor counts too.
    for (const SceneObject* o = owner_; o; o = o->Parent())
        if (o->IsDestroying()) return true;
    return false;
}

}  // namespace engine
