/*
 * Feeds chosen frame lengths to Application::Tick and checks how many fixed steps run and how the
 * clocks advance. A counting component is started with a zero-length frame, so the steps counted
 * come from the later frames alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {
struct FixedCounter : Component {
    int steps = 0;
    float accumulated = 0;
    void FixedUpdate() override {
        ++steps;
        accumulated += Time::FixedDeltaTime();
    }
};
}  // namespace

TEST(Time, FixedStepsFollowScaledTime) {
    struct Case {
        float frame;
        float scale;
        int frames;
        int expectedSteps;
    };
    // At 0.01 a step falls on every second frame, at 0.04 each frame makes two, and scale 2 turns
    // a 0.02 frame into two steps.
    for (const Case& c : {Case{0.02f, 1, 50, 50}, Case{0.01f, 1, 100, 50}, Case{0.04f, 1, 25, 50},
                          Case{0.02f, 0, 50, 0}, Case{0.02f, 2, 25, 50}}) {
        Application app;
        auto& counter = SceneObject::Create("c").AddComponent<FixedCounter>();
        app.Tick(0);  // wakes and starts
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) app.Tick(c.frame);
        EXPECT_EQ(counter.steps, c.expectedSteps) << "frame " << c.frame << " scale " << c.scale;
    }
}

TEST(Time, FiftyStepsInSinglePrecisionFallJustShortOfOneSecond) {
    Application app;
    auto& counter = SceneObject::Create("c").AddComponent<FixedCounter>();
    app.Tick(0);
    for (int i = 0; i < 50; ++i) app.Tick(0.02f);
    EXPECT_EQ(counter.steps, 50);
    EXPECT_LT(counter.accumulated, 1.0f);
    EXPECT_GT(counter.accumulated, 0.9999f);
}

TEST(Time, LongFrameRunsABoundedNumberOfSteps) {
    Application app;
    auto& counter = SceneObject::Create("c").AddComponent<FixedCounter>();
    app.Tick(0);
    // Raised so that the 5 second frame is not shortened first. It would need 250 steps of 0.02,
    // and the step limit is what stops it.
    app.GetTime().maximumDeltaTime = 10;
    app.Tick(5.0f);
    EXPECT_EQ(counter.steps, app.GetTime().maxFixedStepsPerFrame);
}

TEST(Time, UnscaledTimeRunsWhilePaused) {
    Application app;
    Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) app.Tick(0.1f);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-5);
    EXPECT_EQ(Time::FrameCount(), 10);
}
