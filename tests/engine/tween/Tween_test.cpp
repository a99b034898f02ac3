/*
 * Drives single tweens through Application::Tick and checks the values they write, their callbacks
 * and the state their handles report. The fixture supplies one object and its transform; tests
 * that need a bystander create a second object. Most tests use linear easing, so the expected
 * value is start + (end - start) × elapsed / duration. A Tween is a handle: it can be dropped
 * while the tween plays on, or kept and asked after the tween has ended. Several tests rely on
 * start values being read when playing begins, not when the tween is made.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// Frames of 0.125 s keep sums of frame times exact.
constexpr float kFrame = 0.125f;

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Tick(kFrame);
    }
    // The order of these members matters: the object is created after the application, and the
    // transform reference is taken from the object.
    Application app;
    SceneObject& object = SceneObject::Create("box");
    Transform& t = object.GetTransform();
};

void ExpectVec(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace

TEST_F(TweenTest, EachKindGoesHalfwayThenLandsExactlyOnItsEnd) {
    SceneObject& parent = SceneObject::Create("parent");
    // The offset parent makes world and local targets differ: a world move to x = 110 is a local
    // move to x = 10.
    parent.GetTransform().SetPosition({100, 0, 0});
    object.SetParent(&parent, false);
    float value = 2;
    Color colour = Color::Black();

    // Each case makes its tween in start and compares the result in check, which gets the linear
    // progress: 0.5 after four frames, 1 after eight.
    struct Case {
        std::string name;
        std::function<Tween()> start;
        std::function<void(float progress)> check;
    };
    const std::vector<Case> cases = {
        {"Move (world)", [&] { return Tween::Move(t, {110, 4, 0}, 1); },
         [&](float p) { ExpectVec(t.Position(), Vec3{100, 0, 0} + Vec3{10, 4, 0} * p); }},
        {"LocalMove", [&] { return Tween::LocalMove(t, {10, 0, -2}, 1); },
         [&](float p) { ExpectVec(t.LocalPosition(), Vec3{10, 0, -2} * p); }},
        {"MoveY keeps the other axes", [&] { t.SetLocalPosition({3, 0, 5}); return Tween::MoveY(t, 2, 1); },
         [&](float p) { ExpectVec(t.LocalPosition(), {3, 2 * p, 5}); }},
        {"LocalMoveZ", [&] { return Tween::LocalMoveZ(t, -8, 1); },
         [&](float p) { ExpectVec(t.LocalPosition(), {0, 0, -8 * p}); }},
        {"LocalScale", [&] { return Tween::LocalScale(t, 3.0f, 1); },
         [&](float p) { ExpectVec(t.LocalScale(), Vec3::One() * (1 + 2 * p)); }},
        {"Rotate to Euler", [&] { return Tween::Rotate(t, Vec3{0, 90, 0}, 1); },
         [&](float p) { EXPECT_NEAR(Quat::Angle(t.Rotation(), Quat::Euler(0, 90 * p, 0)), 0, 0.05f); }},
        {"LocalRotate to quaternion", [&] { return Tween::LocalRotate(t, Quat::Euler(0, 0, -60), 1); },
         [&](float p) { EXPECT_NEAR(Quat::Angle(t.LocalRotation(), Quat::Euler(0, 0, -60 * p)), 0, 0.05f); }},
        {"FloatTo", [&] { return Tween::FloatTo([&] { return value; }, [&](float v) { value = v; }, 6, 1); },
         [&](float p) { EXPECT_NEAR(value, 2 + 4 * p, 1e-5f); }},
        {"ColorTo", [&] { return Tween::ColorTo([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1); },
         [&](float p) { EXPECT_NEAR(colour.a, 1 - p, 1e-5f); EXPECT_NEAR(colour.r, 0, 1e-6f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case leaves its target at the end value, so all of them are put back before the
        // next start. The MoveY case sets its own position inside start, after this reset.
        t.SetLocalPosition({});
        t.SetLocalRotation({});
        t.SetLocalScale(Vec3::One());
        value = 2;
        colour = Color::Black();
        int completions = 0;
        Tween tween = c.start().SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Frames(4);
        c.check(0.5f);
        EXPECT_TRUE(tween.IsPlaying());
        Frames(4);
        c.check(1.0f);
        EXPECT_TRUE(tween.IsComplete());
        // Two frames past the end show that OnComplete does not fire a second time.
        Frames(2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::LocalMoveX(t, 8, 1);
    Frames(4);
    // Out-quad at half time gives 1 - 0.5 × 0.5 = 0.75, and 0.75 × 8 = 6; a linear default would
    // give 4.
    EXPECT_NEAR(t.LocalPosition().x, 6.0f, 1e-5f);
}

TEST_F(TweenTest, OutBackScaleOvershootsThenSettlesOnExactlyTheEnd) {
    t.SetLocalScale(Vec3::Zero());
    Tween::LocalScale(t, 1.0f, 0.3f).SetEase(Ease::OutBack);
    float peak = 0;
    // Fifteen steps of 0.02 s add up to about 0.3 s, but not exactly in floating point, so the
    // exact end is checked one step later. The curve peaks at about 1.1 a little past the middle.
    for (int i = 0; i < 15; ++i) {
        app.Tick(0.02f);
        peak = std::max(peak, t.LocalScale().x);
    }
    EXPECT_GT(peak, 1.05f);
    app.Tick(0.02f);
    EXPECT_EQ(t.LocalScale(), Vec3::One());
}

TEST_F(TweenTest, DelayHoldsTheValueAndStartValuesAreReadWhenItEnds) {
    std::vector<std::string> events;
    Tween tween = Tween::LocalMoveX(t, 10, 1)
                      .SetEase(Ease::Linear)
                      .SetDelay(0.5f)
                      .OnStart([&] { events.push_back("start"); })
                      .OnComplete([&] { events.push_back("complete"); });
    Frames(2);
    EXPECT_EQ(t.LocalPosition().x, 0);
    EXPECT_TRUE(events.empty());
    t.SetLocalPosition({6, 0, 0});  // moved during the delay
    Frames(2);                      // delay over; the first 0.5 s would be 0.5 without the delay
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    Frames(4);
    // The start is read as 6 when the delay ends, so halfway is 6 + (10 - 6) × 0.5 = 8; a start
    // read at creation would give 5.
    EXPECT_NEAR(t.LocalPosition().x, 8.0f, 1e-5f) << "halfway from where it stood when the delay ended";
    Frames(4);
    EXPECT_EQ(t.LocalPosition().x, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
    // Elapsed time includes the delay: 0.5 s + 1 s.
    EXPECT_FLOAT_EQ(tween.Elapsed(), 1.5f);
}

TEST_F(TweenTest, OnUpdateRunsOnEveryStepAfterTheValueIsWritten) {
    std::vector<float> seen;
    Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(t.LocalPosition().x); });
    // The tween takes four steps of a quarter each; the two frames after it must add no entry.
    Frames(6);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    int completions = 0;
    Tween a = Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    SceneObject& other = SceneObject::Create("other");
    Tween b = Tween::LocalMoveX(other.GetTransform(), 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(4);

    a.Kill();
    // Completing writes the end value and runs OnComplete before Kill returns, so both are checked
    // with no frame in between.
    b.Kill(true);
    EXPECT_EQ(t.LocalPosition().x, 5.0f);
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 10.0f);
    EXPECT_EQ(completions, 1);

    Frames(8);
    EXPECT_EQ(t.LocalPosition().x, 5.0f);
    EXPECT_EQ(completions, 1);
    // Handles of dead tweens stay harmless.
    for (Tween* h : {&a, &b}) {
        EXPECT_FALSE(h->IsActive());
        h->Kill(true);
        // A killed tween stays dead even on Restart, unlike one that ran to its end, whose handle
        // can play it again. The zero active count below confirms that nothing came back.
        h->Restart();
        h->Pause();
    }
    Frames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t.LocalPosition().x, 5.0f);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteBeforeTheStartStillReachesTheEnd) {
    t.SetLocalPosition({1, 0, 0});
    bool done = false;
    // Neither the 3 s delay nor a single frame has passed, so the end value and the callback come
    // from Kill alone.
    Tween::LocalMoveX(t, 4, 1).SetDelay(3).OnComplete([&] { done = true; }).Kill(true);
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatObjectsTweens) {
    SceneObject& other = SceneObject::Create("other");
    float level = 0;
    Tween move = Tween::LocalMoveX(t, 10, 1);
    Tween scale = Tween::LocalScale(t, 2.0f, 1);
    // A FloatTo tween works through a getter and a setter and names no object, so SetTarget is
    // what lets a kill by target find it. Tied to the scene object, it is also matched by the kill
    // through that object's transform.
    Tween tied = Tween::FloatTo([&] { return level; }, [&](float v) { level = v; }, 1, 1).SetTarget(object);
    Tween untouched = Tween::LocalMoveX(other.GetTransform(), 10, 1);
    Frames(2);

    EXPECT_EQ(TweenManager::Current().Kill(t), 3);
    Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(tied.IsActive());
    EXPECT_TRUE(untouched.IsPlaying());
    // Tweens that are already dead are not counted again.
    EXPECT_EQ(TweenManager::Current().Kill(t), 0);

    bool done = false;
    Tween::LocalMoveZ(t, 3, 1).OnComplete([&] { done = true; });
    EXPECT_EQ(TweenManager::Current().Kill(object, true), 1) << "a tween made this frame is reached too";
    EXPECT_EQ(t.LocalPosition().z, 3.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenWithoutCompleting) {
    bool done = false;
    Tween tween = Tween::LocalMoveX(t, 10, 1).OnComplete([&] { done = true; });
    Tween shake = Tween::ShakeRotation(t, 1, {0, 0, 20});
    Frames(2);
    SceneObject::Destroy(&object);
    // The transform reference is not used from here on, because its object has been destroyed; the
    // handles can still be asked.
    Frames(10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(shake.IsActive());
    // Ending with its target is not the same as completing: the tween is inactive, yet IsComplete
    // stays false and OnComplete does not run.
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_FALSE(done);
    tween.Kill(true);
    EXPECT_FALSE(done) << "completing a tween of a destroyed object writes nothing";
}

TEST_F(TweenTest, RealTimeTweenRunsWhileGameTimeIsStopped) {
    SceneObject& other = SceneObject::Create("other");
    Tween real = Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetUpdateRealTime();
    Tween game = Tween::LocalMoveX(other.GetTransform(), 1, 0.5f).SetEase(Ease::Linear);
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_TRUE(real.IsComplete());
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_TRUE(game.IsPlaying());
    // Two frames at double speed give 2 × 0.125 × 2 = 0.5 s of game time, the whole duration,
    // which also shows that nothing was counted while time stood still.
    Time::SetTimeScale(2);
    Frames(2);
    EXPECT_TRUE(game.IsComplete());
}

TEST_F(TweenTest, RestartPlaysAgainFromTheCurrentValue) {
    Tween tween = Tween::LocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    Frames(8);
    ASSERT_TRUE(tween.IsComplete());
    Frames(2);  // dropped by the manager; the handle still restarts it
    t.SetLocalPosition({4, 0, 0});
    // Starting again from 4, half a second later x is (4 + 10) / 2 = 7. The second restart takes
    // that 7 as its start and gives 8.5.
    tween.Restart();
    Frames(4);
    EXPECT_NEAR(t.LocalPosition().x, 7.0f, 1e-5f);
    tween.Restart();  // mid-flight: from 7 again
    Frames(4);
    EXPECT_NEAR(t.LocalPosition().x, 8.5f, 1e-5f);
    Frames(4);
    EXPECT_EQ(t.LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
    Tween tween = Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // These frames last 0.5 s, longer than the 0.25 s the tween still needs, so a pause that did
    // not hold would let it finish.
    Frames(4);
    EXPECT_EQ(t.LocalPosition().x, 0.5f);
    tween.Play();
    Frames(2);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    SceneObject& other = SceneObject::Create("other");
    // The loop count covers single legs, so two yoyo loops are one trip out and one back, ending
    // at the start value.
    Tween yoyo = Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Tween endless = Tween::LocalMoveX(other.GetTransform(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    // At 0.625 s the first 0.5 s leg is over and the second is a quarter done: yoyo stands at 1 -
    // 0.25, while the restarting tween is at 0.25.
    Frames(5);
    EXPECT_EQ(t.LocalPosition().x, 0.75f) << "on its way back";
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 0.25f) << "restarted from the start";
    Frames(3);
    EXPECT_TRUE(yoyo.IsComplete());
    EXPECT_EQ(t.LocalPosition().x, 0.0f);
    Frames(40);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, RelativeEndIsAddedToOrTurnedFromTheStart) {
    t.SetLocalPosition({2, 0, 0});
    t.SetLocalEulerAngles({0, 90, 0});
    Tween::LocalMove(t, {1, 0, 0}, 0.5f).SetRelative();
    Tween::LocalRotate(t, Vec3{-30, 0, 0}, 0.5f).SetRelative();
    Frames(4);
    ExpectVec(t.LocalPosition(), {3, 0, 0});
    // The turn is multiplied on the right of the start rotation, which applies it about the
    // object's own axes; the other order would tilt it about the parent's x axis.
    EXPECT_NEAR(Quat::Angle(t.LocalRotation(), Quat::Euler(0, 90, 0) * Quat::Euler(-30, 0, 0)), 0, 0.05f)
        << "tilted about its own x axis";
}

TEST_F(TweenTest, TweenMadeInsideACallbackStartsOnTheNextFrame) {
    Tween second;
    Tween::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).OnComplete([&] {
        second = Tween::LocalMoveY(t, 1, 0.25f).SetEase(Ease::Linear);
    });
    // The first tween completes in the second frame. The new one is active at once but gets no
    // step in that frame; one frame later it has done 0.125 of its 0.25 s.
    Frames(2);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(t.LocalPosition().y, 0.0f);
    Frames(1);
    EXPECT_EQ(t.LocalPosition().y, 0.5f);
}

TEST_F(TweenTest, RotationShakeStaysOnItsAxisWithinStrengthAndSettlesBack) {
    Quat start = Quat::Euler(0, 45, 0);
    t.SetLocalRotation(start);
    Tween shake = Tween::ShakeRotation(t, 0.5f, {0, 0, 20}, 10, 90);
    float largest = 0;
    for (int i = 0; i < 24; ++i) {
        app.Tick(0.02f);
        // Taking the start rotation out leaves the shake alone, seen in the object's own axes.
        // With strength on z only, the x and y parts of that quaternion must stay near zero.
        Quat offset = start.Inverse() * t.LocalRotation();
        Vec3 axisPart{offset.x, offset.y, offset.z};
        EXPECT_NEAR(axisPart.x, 0, 1e-5f);
        EXPECT_NEAR(axisPart.y, 0, 1e-5f);
        largest = std::max(largest, Quat::Angle(start, t.LocalRotation()));
    }
    // The lower bound shows that the shake really swings, the upper one that it keeps within 20
    // degrees apart from rounding.
    EXPECT_GT(largest, 3.0f);
    EXPECT_LE(largest, 20.01f);
    // The loop stopped at 0.48 s of 0.5; two more steps take it past the end even if the sum of
    // steps falls slightly short.
    app.Tick(0.02f);
    app.Tick(0.02f);
    EXPECT_TRUE(shake.IsComplete());
    EXPECT_NEAR(Quat::Angle(start, t.LocalRotation()), 0, 1e-3f);
}

TEST(TweenShake, SameSeedRepeatsTheSameSwings) {
    // Each run has its own application and sets the seed before it makes the shake, so the angles
    // depend on the seed alone. The 0.4 s sampled lies within the 0.5 s shake, and the angles are
    // compared exactly.
    auto run = [](uint64_t seed) {
        Application app;
        TweenManager::Current().SetRandomSeed(seed);
        Transform& t = SceneObject::Create("bin").GetTransform();
        Tween::ShakeRotation(t, 0.5f, {0, 0, 30}, 12, 90);
        std::vector<float> angles;
        for (int i = 0; i < 20; ++i) {
            app.Tick(0.02f);
            angles.push_back(t.LocalEulerAngles().z);
        }
        return angles;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}
