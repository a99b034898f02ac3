/*
 * Runs the clocks of an effect: Update first counts emission time, then the remaining life of the
 * last particles, and applies the stop action when both have ended. The public Play, Stop and
 * Clear reach the systems through ForSelfAndChildren, which calls the matching Self method on
 * each. The wasAlive_ flag is set by a play or an Emit and cleared at the end, so the stop action
 * applies once per run.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::OnEnable() {
    if (playOnAwake_) PlaySelf();
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    if (destroyIn_ >= 0) {
        destroyIn_ -= dt;
        if (destroyIn_ <= 1e-5f) {  // sums of frame times fall a hair short of round delays
            // A negative value means no destruction is pending.
            destroyIn_ = -1;
            StopSelf(ParticleStopBehavior::StopEmitting);
            SceneObject::Destroy(&Owner());
            return;
        }
    }
    if (playing_) {
        time_ += dt;
        // While emitting, the newest particle may have just been born, so the full lifetime is
        // still ahead. The countdown starts in the update after emission ends: duration 5 and
        // lifetime 5 keep a non-looping system alive for about 10 seconds.
        particleLife_ = startLifetime_;
        if (!looping_ && time_ + 1e-5f >= duration_) playing_ = false;
    } else if (particleLife_ > 0) {
        particleLife_ = std::max(0.0f, particleLife_ - dt);
    }
    bool alive = playing_ || particleLife_ > 0;
    if (wasAlive_ && !alive) {
        wasAlive_ = false;
        if (stopAction_ == ParticleStopAction::Disable) Owner().SetActive(false);
        if (stopAction_ == ParticleStopAction::Destroy) SceneObject::Destroy(&Owner());
    }
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    particleLife_ = 0;
    // Without this, the next Update after enabling again could take the cut-off run for a finished
    // one and apply the stop action.
    wasAlive_ = false;
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    fn(*this);
    if (!withChildren) return;
    for (SceneObject* d : Owner().Descendants(true))
        for (ParticleSystem* p : d->GetComponents<ParticleSystem>()) fn(*p);
}

void ParticleSystem::PlaySelf() {
    // A system already playing keeps its time, and the call is not counted.
    if (playing_) return;
    playing_ = true;
    wasAlive_ = true;
    time_ = 0;
    particleLife_ = startLifetime_;
    ++playCount_;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    ++stopCount_;
    // Only a stop that ends the emission sets the full lifetime; a repeated stop must not prolong
    // particles that are already fading.
    if (playing_) particleLife_ = startLifetime_;
    playing_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particleLife_ = 0;
}

void ParticleSystem::ClearSelf() {
    ++clearCount_;
    // Emission goes on if it was on, and the next Update then sets the life to full again.
    particleLife_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) { p.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.ClearSelf(); });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    emitted_ += count;
    // A burst can lengthen the remaining life but not shorten it. Setting wasAlive_ makes the stop
    // action apply to a burst without Play.
    particleLife_ = std::max(particleLife_, startLifetime_);
    wasAlive_ = true;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || particleLife_ > 0) return true;
    if (!withChildren) return false;
    for (SceneObject* d : Owner().Descendants(true))
        for (ParticleSystem* p : d->GetComponents<ParticleSystem>())
            if (p->playing_ || p->particleLife_ > 0) return true;
    return false;
}

// A negative delay counts as 0 and takes effect in the next Update; a later call replaces the
// pending delay.
void ParticleSystem::DestroyAfter(float seconds) { destroyIn_ = std::max(0.0f, seconds); }

}  // namespace engine
