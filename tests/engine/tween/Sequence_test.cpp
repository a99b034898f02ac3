/*
 * Builds timelines of tweens, pauses and callbacks, steps them with Application::Tick or straight
 * through TweenManager, and checks positions and the order and time of callbacks. The fixture
 * holds the application, one target transform and a log that the callbacks append to. Entries have
 * to be added before the sequence starts playing; from then on the frames drive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// An eighth of a second is exact in binary, so eight frames make exactly 1 s and the time stamps
// can be compared as text.
constexpr float kFrame = 0.125f;

class SequenceTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Tick(kFrame);
    }
    // Records "name@seconds since the sequence began".
    std::function<void()> Mark(std::string name) {
        // The start time is read when the callback fires, not when it is made, so a test can move
        // begin forward for a second sequence.
        return [this, name] { log.push_back(name + "@" + std::to_string(Time::TimeSinceStart() - begin)); };
    }
    // Members are initialised in this order, and the target has to be created while the
    // application exists.
    Application app;
    Transform& t = SceneObject::Create("target").GetTransform();
    std::vector<std::string> log;
    double begin = 0;
};

}  // namespace

TEST_F(SequenceTest, GlideThenCallbackThenHoldThenCallbackInOrder) {
    Sequence s = Sequence::Create();
    s.Append(Tween::Move(t, {4, 0, 0}, 1).SetEase(Ease::InOutCubic))
        .AppendCallback(Mark("focused"))
        .AppendInterval(2)
        .AppendCallback(Mark("held"));
    s.OnComplete(Mark("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 3.0f);

    Frames(4);
    EXPECT_NEAR(t.Position().x, 2.0f, 1e-5f);
    EXPECT_TRUE(log.empty());
    Frames(4);
    EXPECT_EQ(t.Position().x, 4.0f);
    EXPECT_EQ(log, std::vector<std::string>{"focused@1.000000"});
    // These frames reach 2.875 s, one short of the end. The next one lands on 3 s, where the last
    // callback runs ahead of OnComplete.
    Frames(15);
    EXPECT_EQ(log.size(), 1u);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"focused@1.000000", "held@3.000000", "complete@3.000000"}));
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, FollowingTweenReadsItsStartAfterTheFirstEndsEvenInOneLongStep) {
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(t, 5, 1).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(t, 7, 1).SetEase(Ease::Linear))
        .AppendCallback(Mark("end"));
    // One step of 1.5 s ends the first glide at 5 and gives the 0.5 s left over to the second: 5 +
    // (7 - 5) × 0.5 = 6. Had the second read its start at the beginning, x would be 3.5.
    TweenManager::Current().Update(1.5f, 1.5f);
    EXPECT_NEAR(t.LocalPosition().x, 6.0f, 1e-5f) << "second glide halfway from 5, not from 0";
    TweenManager::Current().Update(10, 10);
    EXPECT_EQ(t.LocalPosition().x, 7.0f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SequenceTest, JoinAndInsertPlaceTweensOnTheTimeline) {
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::LocalScale(t, 3.0f, 0.5f).SetEase(Ease::Linear))
        .Insert(1.0f, Tween::LocalMoveY(t, 2, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f))
        .InsertCallback(0.25f, Mark("quarter"));
    // The inserted tween sets the length: 1 s position + 0.25 s delay + 0.5 s duration. The joined
    // scale runs beside the move and adds nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.75f);
    Frames(2);
    EXPECT_EQ(t.LocalPosition().x, 0.5f);
    EXPECT_EQ(t.LocalScale().x, 2.0f);
    EXPECT_EQ(log, std::vector<std::string>{"quarter@0.250000"});
    Frames(8);
    EXPECT_EQ(t.LocalPosition().y, 0.0f) << "inserted at 1 s, then its own delay";
    Frames(2);
    EXPECT_EQ(t.LocalPosition().y, 1.0f);
    Frames(2);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_EQ(t.LocalPosition().y, 2.0f);
}

TEST_F(SequenceTest, KillStopsEverythingOrCompletesItInOrder) {
    auto build = [&](const char* name) {
        Sequence s = Sequence::Create();
        s.Append(Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear))
            .AppendCallback(Mark(std::string(name) + ".arrived"))
            .AppendInterval(1)
            .AppendCallback(Mark(std::string(name) + ".done"));
        s.OnComplete(Mark(std::string(name) + ".complete"));
        return s;
    };
    Sequence stopped = build("a");
    Frames(2);
    stopped.Kill();
    Frames(20);
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
    EXPECT_TRUE(log.empty());

    // The first sequence used up 22 frames, so the origin moves here to make the marks count from
    // the second one's start.
    begin = Time::TimeSinceStart();
    Sequence finished = build("b");
    Frames(2);
    // Completing plays the rest of the timeline at once: the glide jumps to 4 and the callbacks
    // run in timeline order, all stamped with the current 0.25 s.
    finished.Kill(true);
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b.arrived@0.250000", "b.done@0.250000", "b.complete@0.250000"}));
}

TEST_F(SequenceTest, KillingATargetInsideASequenceLeavesTheRestRunning) {
    SceneObject& other = SceneObject::Create("other");
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(t, 4, 1)).Join(Tween::LocalMoveX(other.GetTransform(), 4, 1)).AppendCallback(Mark("end"));
    Frames(2);
    // The nested tween is found by its target and counted once; the sequence itself goes on, and
    // the end callback keeps its place at 1 s.
    EXPECT_EQ(TweenManager::Current().Kill(t), 1);
    float stoppedAt = t.LocalPosition().x;
    Frames(8);
    EXPECT_EQ(t.LocalPosition().x, stoppedAt);
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 4.0f);
    EXPECT_EQ(log, std::vector<std::string>{"end@1.000000"});
}

TEST_F(SequenceTest, DestroyedTargetInsideASequenceIsSkipped) {
    SceneObject& doomed = SceneObject::Create("doomed");
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(doomed.GetTransform(), 4, 1)).AppendCallback(Mark("end"));
    Frames(2);
    SceneObject::Destroy(&doomed);
    Frames(8);
    EXPECT_EQ(log, std::vector<std::string>{"end@1.000000"});
    EXPECT_TRUE(s.IsComplete());
}

TEST_F(SequenceTest, RealTimeSequenceRunsWhileGameTimeIsStopped) {
    Sequence s = Sequence::Create();
    s.AppendInterval(0.5f).AppendCallback([&] { log.push_back("done"); });
    s.SetUpdateRealTime();
    Time::SetTimeScale(0);
    Frames(4);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, EntriesAddedAfterTheStartOrTweensAlreadyNestedAreRefused) {
    Tween glide = Tween::LocalMoveX(t, 1, 0.5f);
    Sequence first = Sequence::Create();
    first.Append(glide);
    Sequence second = Sequence::Create();
    second.Append(glide);
    // The glide already belongs to the first sequence, so the second stays empty.
    EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
    Frames(1);
    first.AppendInterval(3).AppendCallback([&] { log.push_back("late"); });
    EXPECT_FLOAT_EQ(first.Duration(), 0.5f);
    Frames(10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
}

TEST_F(SequenceTest, RestartRunsTheCallbacksAgainFromTheCurrentValues) {
    Sequence s = Sequence::Create();
    s.Append(Tween::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { log.push_back("end"); });
    Frames(4);
    t.SetLocalPosition({1, 0, 0});
    s.Restart();
    Frames(2);
    // The restarted tween reads 1 as its start, so halfway to 2 is 1.5; replaying from the old
    // start of 0 would give 1.
    EXPECT_EQ(t.LocalPosition().x, 1.5f);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"end", "end"}));
}
