#pragma once
// A burst of icons that scatter around a source and then fly into an attractor (coins into a
// counter). Particles move in world space on game time: particle i leaves `emitInterval` × i
// seconds after Play, spends `scatterDuration` moving out to a random point within `scatterRadius`
// of the source, then `flyDuration` flying to the attractor's current position, where it lands.
// A lost attractor leaves the particles flying to where it was last seen.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class UIParticleBurst : public Component {
public:
    struct Particle {
        Vec3 position{};
        bool emitted = false;
        bool landed = false;
    };

    // A resource path drawn by every particle.
    std::string sprite;
    // Seconds; >= 0.
    float emitInterval = 0.03f;
    float scatterDuration = 0.3f;
    float flyDuration = 0.6f;
    // World units around the source, in the source's x-y plane.
    float scatterRadius = 100;
    uint32_t seed = 1;

    // Starts `count` particles, dropping any still flying without their events. A null source
    // starts them at this object. With count 0 the burst completes at its next update.
    void Play(int count, Ref<SceneObject> source, Ref<SceneObject> attractor);
    // Drops every particle without events.
    void Stop();
    bool IsPlaying() const { return playing_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Called with the particle's index as it lands.
    UIEvent<int>& OnParticleLanded() { return onParticleLanded_; }
    // Called once per Play, after the last particle's landing.
    UIEvent<>& OnLastParticleLanded() { return onLastParticleLanded_; }

    void Update() override;

private:
    struct Flight {
        Vec3 start;
        Vec3 scatter;
    };
    float NextRandom();

    Ref<SceneObject> attractor_;
    Vec3 attractorPosition_{};
    std::vector<Particle> particles_;
    std::vector<Flight> flights_;
    float elapsed_ = 0;
    int landedCount_ = 0;
    bool playing_ = false;
    uint32_t run_ = 0;
    uint32_t random_ = 1;
    UIEvent<int> onParticleLanded_;
    UIEvent<> onLastParticleLanded_;
};

}  // namespace engine
