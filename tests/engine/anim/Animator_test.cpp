/*
 * Exercises an Animator component on a live scene object: typed parameters addressed by name or by
 * hash, triggers, timed state changes, layer weights and the record of calls. Each scene test
 * builds an Application first, because objects, components and ticks depend on it. Setters change
 * parameters at once, while transitions are judged and fades advanced by app.Tick, so state is
 * read back after ticking. Play is the exception and takes effect immediately.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Sinks.h"

using namespace engine;

TEST(Animator, HashIsStableAndNamesAndHashesReachTheSameParameter) {
    // Both constants are larger than the greatest int, so they are written unsigned and cast.
    // Pinning exact values makes a change of hash function fail here, even one that still keeps
    // names and hashes consistent with each other.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_NE(Animator::StringToHash("IsMoving"), Animator::StringToHash("IsWorking"));

    Application app;
    auto& anim = SceneObject::Create("Chef").AddComponent<Animator>();
    const int working = Animator::StringToHash("IsWorking");
    anim.SetBool("IsWorking", true);
    EXPECT_TRUE(anim.GetBool(working));
    anim.SetBool(working, false);
    EXPECT_FALSE(anim.GetBool("IsWorking"));

    // First reached by hash, the parameter learns its name when a set by name follows.
    const int speed = Animator::StringToHash("Speed");
    // A set by hash creates the parameter when none exists. Its name stays empty because a hash
    // cannot be turned back into text.
    anim.SetFloat(speed, 2.5f);
    EXPECT_EQ(anim.TryGetParameter(speed)->name, "");
    anim.SetFloat("Speed", 3);
    EXPECT_EQ(anim.TryGetParameter(speed)->name, "Speed");
    EXPECT_EQ(anim.GetFloat(speed), 3);

    anim.SetInteger("Seat", 4);
    EXPECT_EQ(anim.GetInteger(Animator::StringToHash("Seat")), 4);
    // IsWorking, Speed and Seat make three. Reaching one by name and then by hash must not add a
    // second entry.
    EXPECT_EQ(anim.Parameters().size(), 3u);
}

TEST(Animator, WrongTypesWarnAndMissingParametersThrow) {
    Application app;
    auto sink = std::make_shared<MemorySink>();
    Log::AddSink(sink);
    auto& anim = SceneObject::Create("Door").AddComponent<Animator>();
    // The first set creates the parameter and fixes its type as Float, and later calls are checked
    // against that type.
    anim.SetFloat("Open", 1);
    anim.SetBool("Open", true);
    EXPECT_TRUE(sink->Contains("Animator 'Door': parameter 'Open' is a Float, not a Bool"));
    EXPECT_EQ(anim.GetFloat("Open"), 1) << "the mistyped set changed nothing";
    // Setting with the wrong type only logs and leaves the value alone, but reading has no value
    // to hand back, so it throws. A missing name throws the same exception, and TryGetParameter is
    // the way to ask without one.
    EXPECT_THROW(anim.GetBool("Open"), std::out_of_range);
    EXPECT_THROW(anim.GetInteger("Missing"), std::out_of_range);
    EXPECT_EQ(anim.TryGetParameter(Animator::StringToHash("Missing")), nullptr);
    Log::RemoveSink(sink);
}

TEST(Animator, TriggersStayUntilResetOrUsedByATransition) {
    Application app;
    auto& anim = SceneObject::Create("Door").AddComponent<Animator>();
    anim.Play("Closed");
    anim.SetTrigger("Open");
    // With no transition to consume it, the trigger outlives the tick and reads as a true Bool.
    app.Tick(0.02f);
    EXPECT_TRUE(anim.GetBool("Open")) << "no transition uses it yet";
    anim.ResetTrigger("Open");
    EXPECT_FALSE(anim.GetBool("Open"));

    // The condition gives only a hash and relies on the default mode, which a set trigger
    // satisfies. The zero duration makes the state change complete within a single tick.
    anim.AddTransition({"Closed", "Opened", {{Animator::StringToHash("Open")}}, 0, 0});
    app.Tick(0.02f);
    EXPECT_EQ(anim.CurrentStateName(), "Closed") << "a reset trigger fires nothing";
    anim.SetTrigger(Animator::StringToHash("Open"));
    app.Tick(0.02f);
    EXPECT_EQ(anim.CurrentStateName(), "Opened");
    EXPECT_FALSE(anim.GetBool("Open")) << "the transition used the trigger up";
}

TEST(Animator, CrossFadeKeepsTheOldStateUntilTheFadeEnds) {
    Application app;
    auto& anim = SceneObject::Create("Customer").AddComponent<Animator>();
    // A 0.1 s fade on the way in and none on the way back, so both kinds of transition are covered
    // by one pair of states.
    anim.AddTransition({"Idle", "Work", {{Animator::StringToHash("IsWorking"), AnimatorCondition::Mode::If}}, 0.1f, 0});
    anim.AddTransition({"Work", "Idle", {{Animator::StringToHash("IsWorking"), AnimatorCondition::Mode::IfNot}}, 0, 0});
    anim.Play("Idle");
    anim.SetBool("IsWorking", true);
    app.Tick(0.05f);
    EXPECT_TRUE(anim.IsInTransition());
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    EXPECT_EQ(anim.NextStateName(), "Work");
    // The first tick started the fade. Two more bring the total to 0.15 s, past the 0.1 s fade, so
    // the result does not hang on rounding at the exact end.
    app.Tick(0.05f);
    app.Tick(0.05f);
    EXPECT_FALSE(anim.IsInTransition());
    EXPECT_EQ(anim.CurrentStateName(), "Work");
    anim.SetBool("IsWorking", false);
    app.Tick(0.05f);
    EXPECT_EQ(anim.CurrentStateName(), "Idle");

    anim.CrossFade("Walk", 0.25f);
    // Two ticks make 0.2 s of a 0.25 s fade, so Walk is still only the next state when Play
    // interrupts it.
    app.Tick(0.1f);
    app.Tick(0.1f);
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
    anim.Play("Sit");
    EXPECT_FALSE(anim.IsInTransition()) << "Play cuts a running fade";
    EXPECT_EQ(anim.CurrentStateName(), "Sit");
    EXPECT_FLOAT_EQ(anim.StateTime(), 0);
    app.Tick(0.1f);
    EXPECT_NEAR(anim.StateTime(), 0.1f, 1e-6f);
}

TEST(Animator, LayerWeightsAndTheCallRecord) {
    Application app;
    auto& anim = SceneObject::Create("Carrier").AddComponent<Animator>();
    EXPECT_EQ(anim.GetLayerWeight(0), 1);
    // A layer that was never set reads as weight 0 instead of throwing, whereas a negative index
    // is refused on set.
    EXPECT_EQ(anim.GetLayerWeight(2), 0);
    anim.SetLayerWeight(1, 1.5f);
    EXPECT_EQ(anim.GetLayerWeight(1), 1) << "clamped";
    EXPECT_EQ(anim.GetLayerWeight(0), 1) << "growing the layers keeps the base weight";
    EXPECT_THROW(anim.SetLayerWeight(-1, 1), std::out_of_range);

    anim.SetTrigger("BeforeRecording");
    EXPECT_TRUE(anim.Calls().empty()) << "nothing is kept while recording is off";
    anim.SetRecordingCalls(true);
    // AddState makes the name known to the animator, so that Play by hash can record "Hold". It
    // leaves no record itself, which is why three calls are expected and not four.
    anim.AddState("Hold");
    anim.Play(Animator::StringToHash("Hold"), 1);
    anim.CrossFade("Run", 0.2f);
    anim.SetTrigger("Jump");
    const auto& calls = anim.Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, AnimatorCallKind::Play);
    EXPECT_EQ(calls[0].name, "Hold") << "a known state's name is found from its hash";
    EXPECT_EQ(calls[0].layer, 1);
    EXPECT_EQ(anim.CurrentStateName(1), "Hold");
    EXPECT_EQ(calls[1].kind, AnimatorCallKind::CrossFade);
    EXPECT_FLOAT_EQ(calls[1].duration, 0.2f);
    EXPECT_EQ(calls[1].layer, 0);
    EXPECT_EQ(calls[2].kind, AnimatorCallKind::SetTrigger);
    EXPECT_EQ(calls[2].hash, Animator::StringToHash("Jump"));
}
