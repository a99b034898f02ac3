/*
 * Plays particle bursts in a ticking Application and checks when particles leave, where they land
 * and which events fire in what order. BurstRig wires a source, a target and a burst to one event
 * log; a test adjusts the settings, calls Play and advances time with Run. With the rig's timings
 * particle i leaves at 0.1 * i seconds, scatters for 0.2 and flies for 0.3, so it lands at 0.5 +
 * 0.1 * i.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIParticleBurst.h"

using namespace engine;

namespace {

struct BurstRig {
    BurstRig() {
        source.GetTransform().SetPosition({100, 100, 0});
        target.GetTransform().SetPosition({900, 1700, 0});
        burst.emitInterval = 0.1f;
        burst.scatterDuration = 0.2f;
        burst.flyDuration = 0.3f;
        // Both listeners capture `this` and write to the same log, so the order of the two kinds
        // of event can be checked.
        burst.OnParticleLanded().AddListener([this](int i) { events.emplace_back(i, Time::TimeSinceStart()); });
        burst.OnLastParticleLanded().AddListener([this] {
            events.emplace_back(-1, Time::TimeSinceStart());
            // Counted inside the listener, this shows how many particles were already marked as
            // landed when the last event fired; -1 means it did not fire.
            landedWhenDone = 0;
            for (auto& p : burst.Particles()) landedWhenDone += p.landed ? 1 : 0;
        });
    }
    void Run(float seconds) {
        // The small margin keeps rounding in the summed steps from adding a tick: 0.2 s is meant
        // to be ten ticks, not eleven.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app.Tick(0.02f);
    }

    // Members are initialised in declaration order, so the Application exists before the scene
    // objects below are created, and is destroyed after the event log.
    Application app;
    SceneObject& source = SceneObject::Create("rewardButton");
    SceneObject& target = SceneObject::Create("cashCell");
    UIParticleBurst& burst = SceneObject::Create("burst").AddComponent<UIParticleBurst>();
    std::vector<std::pair<int, double>> events;  // particle index (-1: the last one's event), time
    int landedWhenDone = -1;
};

}  // namespace

TEST(UIParticleBurst, EachParticleLandsOnTheAttractorThenTheLastEventFiresOnce) {
    BurstRig rig;
    rig.burst.Play(3, &rig.source, &rig.target);
    rig.Run(0.18f);
    ASSERT_TRUE(rig.burst.Particles()[0].emitted);
    EXPECT_FALSE(rig.burst.Particles()[2].emitted) << "the third leaves at 0.2 s";
    // The counter moves while the icons are in the air.
    rig.target.GetTransform().SetPosition({800, 1600, 0});
    rig.Run(1.0f);

    ASSERT_EQ(rig.events.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rig.events[i].first, i);
        // A landing shows up on a tick, so it may be a whole step of 0.02 s off the exact time.
        EXPECT_NEAR(rig.events[i].second, 0.5 + 0.1 * i, 0.021) << "particle " << i;
        // The expected place is where the target moved to during the flight, not where it stood at
        // Play.
        EXPECT_EQ(rig.burst.Particles()[i].position, (Vec3{800, 1600, 0}));
    }
    EXPECT_EQ(rig.events[3].first, -1);
    EXPECT_EQ(rig.landedWhenDone, 3);
    EXPECT_FALSE(rig.burst.IsPlaying());
}

TEST(UIParticleBurst, ScatterStaysWithinRadiusOfTheSource) {
    BurstRig rig;
    rig.burst.scatterRadius = 50;
    rig.burst.emitInterval = 0;
    rig.burst.Play(20, &rig.source, &rig.target);
    // With no emit interval the 20 particles leave together, and 0.2 s is just the scatter time,
    // before the flight takes them out of the radius.
    rig.Run(0.2f);
    for (auto& p : rig.burst.Particles())
        EXPECT_LE(Vec3::Distance(p.position, {100, 100, 0}), 50.01f);
}

TEST(UIParticleBurst, ReplayDropsTheOldBurstAndAnEmptyBurstCompletesAtTheNextUpdate) {
    BurstRig rig;
    rig.burst.Play(2, &rig.source, &rig.target);
    // The first landing would be at 0.5 s, so the first burst is replaced while both its particles
    // are under way.
    rig.Run(0.4f);
    rig.burst.Play(0, &rig.source, &rig.target);
    // Play itself must not raise the event, even for zero particles; it comes with the next tick.
    EXPECT_TRUE(rig.events.empty());
    rig.app.Tick(0.02f);
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].first, -1);
    rig.Run(1.0f);
    EXPECT_EQ(rig.events.size(), 1u) << "nothing of the dropped burst lands";
}

TEST(UIParticleBurst, FollowsGameTimeAndLandsWhereALostAttractorWasLastSeen) {
    BurstRig rig;
    rig.burst.Play(1, &rig.source, &rig.target);
    Time::SetTimeScale(0);
    // Two seconds of ticks would finish this 0.5 s burst several times over if it ran on unscaled
    // time.
    rig.Run(2.0f);
    EXPECT_TRUE(rig.events.empty()) << "a paused game freezes the burst";
    Time::SetTimeScale(1);
    // At 0.3 s the particle has left the scatter phase and is in flight when its target is
    // destroyed.
    rig.Run(0.3f);
    Vec3 lastSeen = rig.target.GetTransform().Position();
    SceneObject::Destroy(&rig.target);
    rig.Run(0.5f);
    ASSERT_EQ(rig.events.size(), 2u);
    EXPECT_EQ(rig.burst.Particles()[0].position, lastSeen);
}

TEST(UIParticleBurst, LastEventListenerMayDestroyTheBurst) {
    BurstRig rig;
    // The burst's own object is destroyed from within the event it is raising, so the burst must
    // not depend on surviving its listeners.
    rig.burst.OnLastParticleLanded().AddListener([&] { SceneObject::Destroy(&rig.burst.Owner()); });
    Ref<SceneObject> burstObject(&rig.burst.Owner());
    rig.burst.Play(2, &rig.source, &rig.target);
    rig.Run(1.0f);
    EXPECT_FALSE(burstObject);
}

TEST(UIParticleBurst, StopFromALandingListenerCancelsTheLastEvent) {
    BurstRig rig;
    // Without an interval the three particles land together, so Stop is called with two landings
    // and the last event still due; neither may follow.
    rig.burst.emitInterval = 0;
    rig.burst.OnParticleLanded().AddListener([&](int) { rig.burst.Stop(); });
    rig.burst.Play(3, &rig.source, &rig.target);
    rig.Run(1.0f);
    ASSERT_EQ(rig.events.size(), 1u);
    EXPECT_EQ(rig.events[0].first, 0);
}
