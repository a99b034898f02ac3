/*
 * Checks when a ParticleSystem counts as playing and when as alive: emission stops first, and
 * particles already out keep it alive until their lifetime ends. Time moves only through app.Tick
 * in steps of 0.02 s, so the loop counts are durations in frames. The tests also cover child
 * systems, the stop action and delayed destruction, all of which act on the scene object that owns
 * the component.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

TEST(ParticleSystem, PlayStopClearAndAliveAfterTheEmission) {
    Application app;
    SceneObject& smoke = SceneObject::Create("Smoke");
    auto& ps = smoke.AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps.IsPlaying()) << "plays on awake by default";
    ps.SetStartLifetime(0.5f);
    ps.Play();
    EXPECT_EQ(ps.PlayCount(), 1) << "playing again while playing is no new play";

    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive()) << "particles outlive the emission";
    // 24 ticks are 0.48 s, just short of the 0.5 s lifetime. The two that follow reach 0.52 s, so
    // the last particle is gone even if the summed steps round slightly low.
    for (int i = 0; i < 24; ++i) app.Tick(0.02f);
    EXPECT_TRUE(ps.IsAlive());
    app.Tick(0.02f);
    app.Tick(0.02f);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    ps.Clear();
    EXPECT_TRUE(ps.IsPlaying()) << "clearing keeps emitting";
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps.IsAlive());

    ps.Play();
    smoke.SetActive(false);
    EXPECT_FALSE(ps.IsAlive()) << "deactivation ends everything";
    smoke.SetActive(true);
    EXPECT_TRUE(ps.IsPlaying()) << "and reactivation plays on awake again";
}

TEST(ParticleSystem, NonLoopingSystemEndsAndTakesItsStopAction) {
    Application app;
    // Set up while inactive, as a template is, so PlayOnAwake is read when the object wakes.
    SceneObject& pop = SceneObject::Create("Pop");
    pop.SetActive(false);
    auto& ps = pop.AddComponent<ParticleSystem>();
    ps.SetPlayOnAwake(false);
    ps.SetLooping(false);
    ps.SetDuration(0.1f);
    ps.SetStartLifetime(0.1f);
    ps.SetStopAction(ParticleStopAction::Disable);
    pop.SetActive(true);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    // Five ticks cover the 0.1 s of emission. The object must stay active then, because particles
    // born late still have up to 0.1 s to live, which the next six ticks (0.12 s) use up.
    for (int i = 0; i < 5; ++i) app.Tick(0.02f);
    EXPECT_FALSE(ps.IsPlaying()) << "emission ended after its duration";
    EXPECT_TRUE(pop.ActiveSelf());
    for (int i = 0; i < 6; ++i) app.Tick(0.02f);
    EXPECT_FALSE(pop.ActiveSelf()) << "disabled once its last particle died";
}

TEST(ParticleSystem, ChildrenFollowPlayAndStopAndCountForAlive) {
    Application app;
    SceneObject& root = SceneObject::Create("Ripple");
    auto& parent = root.AddComponent<ParticleSystem>();
    SceneObject& child = SceneObject::Create("Drops", &root);
    auto& drops = child.AddComponent<ParticleSystem>();
    // Both systems began playing on awake, so they are stopped and cleared first. The true
    // argument carries the stop down to the child.
    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(drops.IsPlaying());
    parent.Play(false);
    EXPECT_FALSE(drops.IsPlaying());
    // The parent is already playing here, yet the call must still reach the child and start it.
    parent.Play();
    EXPECT_TRUE(drops.IsPlaying());
    parent.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive()) << "a child still emits";
}

TEST(ParticleSystem, DestroyAfterCountsGameTime) {
    Application app;
    SceneObject& cut = SceneObject::Create("CutEffect");
    auto& ps = cut.AddComponent<ParticleSystem>();
    // The handle turns false once the object is destroyed. After that the ps reference is dead, so
    // only the handle may be tested.
    Ref<SceneObject> handle(&cut);
    ps.DestroyAfter(1.0f);
    Time::SetTimeScale(0);
    for (int i = 0; i < 100; ++i) app.Tick(0.02f);
    EXPECT_TRUE(handle) << "no game time passes while paused";
    Time::SetTimeScale(1);
    // 49 ticks are 0.98 s of the 1 s delay, and the fiftieth completes it. The ASSERT leaves the
    // test before ps is touched if the object has gone too early.
    for (int i = 0; i < 49; ++i) app.Tick(0.02f);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(ps.IsPlaying());
    app.Tick(0.02f);
    EXPECT_FALSE(handle) << "destroyed at the end of the frame the delay ran out";
}
