/*
 * Plays a burst whose start and scatter points are fixed at Play; Update then derives positions
 * from the elapsed time. flights_ and particles_ are parallel and share an index. Play and Stop
 * both advance run_, which tells Update that a listener has replaced the burst it is walking.
 */
#include "engine/ui/UIParticleBurst.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void UIParticleBurst::Update() {
    if (!playing_) return;
    elapsed_ += Time::DeltaTime();
    if (SceneObject* a = attractor_.Get()) attractorPosition_ = a->GetTransform().Position();

    // A listener may Play or Stop again; the old burst's walk ends there.
    const uint32_t run = run_;
    for (size_t i = 0; i < particles_.size() && run == run_; ++i) {
        Particle& p = particles_[i];
        if (p.landed) continue;
        // At the default timings and 0.5 s elapsed, particle 2 left at 0.06 s and has age 0.44, so
        // it is 0.14 s into its flight.
        float age = elapsed_ - emitInterval * static_cast<float>(i);
        if (age < 0) continue;
        p.emitted = true;
        const Flight& f = flights_[i];
        // A duration of 0 fails this test, so the division by it is not reached; flyDuration works
        // likewise.
        if (age < scatterDuration) {
            float t = age / scatterDuration;
            // Ease-out: fast off the source, slowing at the scatter point.
            p.position = Vec3::Lerp(f.start, f.scatter, 1 - (1 - t) * (1 - t));
            continue;
        }
        float flyAge = age - scatterDuration;
        if (flyAge < flyDuration) {
            float t = flyAge / flyDuration;
            // Ease-in: accelerating into the attractor.
            p.position = Vec3::Lerp(f.scatter, attractorPosition_, t * t);
            continue;
        }
        p.position = attractorPosition_;
        p.landed = true;
        ++landedCount_;
        // The listener may clear particles_, which leaves p dangling, so p is not used after this
        // call.
        onParticleLanded_.Invoke(static_cast<int>(i));
    }
    if (run == run_ && landedCount_ == static_cast<int>(particles_.size())) {
        // Cleared before the call, so a Play made by the listener stays in force.
        playing_ = false;
        onLastParticleLanded_.Invoke();
    }
}

void UIParticleBurst::Play(int count, Ref<SceneObject> source, Ref<SceneObject> attractor) {
    Stop();
    // Xorshift never leaves zero, so a zero seed is replaced.
    random_ = seed ? seed : 1;
    attractor_ = attractor;
    SceneObject* from = source.Get() ? source.Get() : &Owner();
    Vec3 start = from->GetTransform().Position();
    attractorPosition_ = attractor_ ? attractor_->GetTransform().Position() : start;
    Vec3 right = from->GetTransform().Right();
    Vec3 up = from->GetTransform().Up();
    for (int i = 0; i < count; ++i) {
        float angle = NextRandom() * 2 * kPi;
        float radius = std::sqrt(NextRandom()) * scatterRadius;  // even over the disc
        Vec3 offset = right * (std::cos(angle) * radius) + up * (std::sin(angle) * radius);
        flights_.push_back({start, start + offset});
        particles_.push_back({start, false, false});
    }
    playing_ = true;
}

void UIParticleBurst::Stop() {
    ++run_;
    particles_.clear();
    flights_.clear();
    elapsed_ = 0;
    landedCount_ = 0;
    playing_ = false;
}

float UIParticleBurst::NextRandom() {
    // xorshift32: the same burst on every platform for a given seed.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, giving a value in [0, 1).
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace engine
