#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/internal/TweenCore.h"

namespace engine {

TweenManager::TweenManager() : app_(&Application::Current()) {
    hookId_ = app_->AddFrameHook(FramePhase::Update, [this] {
        Time& time = app_->GetTime();
        Update(time.deltaTime, time.unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() { app_->RemoveFrameHook(hookId_); }

TweenManager& TweenManager::Current() { return Application::Current().GetOrAddService<TweenManager>(); }

void TweenManager::Add(const std::shared_ptr<internal::TweenCore>& tween) {
    if (!tween || tween->inManager) return;
    tween->inManager = true;
    added_.push_back(tween);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (updating_) return;
    updating_ = true;
    // Tweens added from now on (by callbacks) wait in added_ for the next update.
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    // tweens_ holds each tween through its step: callbacks add to added_ only, so no copy is needed.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        internal::TweenCore* t = tweens_[i].get();
        if (t->parent) continue;
        t->Step(t->realTime ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<internal::TweenCore>& t) {
        bool done = t->parent || !t->IsActive();
        if (done) t->inManager = false;
        return done;
    });
    updating_ = false;
}

int TweenManager::Kill(const Object& target, bool complete) {
    const ObjectLife* life = target.Life().get();
    int killed = 0;
    // Copies: completing a tween runs callbacks that may add tweens.
    for (auto list : {tweens_, added_})
        for (auto& t : list)
            if (!t->parent) killed += t->KillTarget(life, complete);
    return killed;
}

int TweenManager::Kill(const Transform& target, bool complete) { return Kill(target.Owner(), complete); }

void TweenManager::KillAll(bool complete) {
    for (auto list : {tweens_, added_})
        for (auto& t : list)
            if (!t->parent) t->Kill(complete);
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (!t->parent && t->IsActive()) ++n;
    return n;
}

uint64_t TweenManager::NextRandom() {
    // A step of splitmix64; each shake seeds its own stream from one draw.
    uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace engine
