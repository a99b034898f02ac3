/*
 * Checks how an object flies along an arc to a fixed point or a moving target, and when its
 * landing callback runs. Time passes only through application ticks, so each test counts frames
 * and compares positions after them. A flight places the item on its last frame and calls back one
 * frame later; by default the flight component then removes itself. Starting another flight on the
 * same object drops the earlier one together with its callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "game/framework/FlyObject.h"

namespace {

class FlyObjectTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::AddSink(log); }
    void TearDown() override { engine::Log::RemoveSink(log); }

    engine::SceneObject& Item(engine::Vec3 at = {}) {
        // Every item gets the same name, and the lost-target test expects that name in the log
        // text.
        engine::SceneObject& item = engine::SceneObject::Create("Item_Cola");
        item.GetTransform().SetPosition(at);
        return item;
    }
    // With the default step of 0.1 s, ten frames cover a flight of one second.
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) app.Tick(dt);
    }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
};

void ExpectNear(engine::Vec3 a, engine::Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST(FlyArcTest, ParabolaRisesByTheHeightAtTheMiddleAndRestsOnTheEnds) {
    ExpectNear(FlyObject::Parabola({0, 0, 0}, {2, 0, 0}, 1, 0.5f), {1, 1, 0});
    ExpectNear(FlyObject::Parabola({0, 0, 0}, {2, 0, 0}, 1, 0), {0, 0, 0});
    ExpectNear(FlyObject::Parabola({0, 0, 0}, {2, 0, 0}, 1, 1), {2, 0, 0});
    // Past the end the base point stays at x = 2 instead of going on to 3, while the rise follows
    // 4 * h * t * (1 - t) = 4 * 1 * 1.5 * -0.5 = -3.
    ExpectNear(FlyObject::Parabola({0, 0, 0}, {2, 0, 0}, 1, 1.5f), {2, -3, 0});  // the rise is not clamped
}

TEST_F(FlyObjectTest, ANewFlightReplacesTheRunningOneWithoutItsCallback) {
    engine::SceneObject& item = Item();
    int firstLanded = 0, secondLanded = 0;
    // One second long and 2 high, so five frames of 0.1 s bring the item near the top of the arc.
    FlyObject::Of(item).FlyToPosition({10, 0, 0}, engine::Quat::Identity(), 1, 2, [&] { ++firstLanded; });
    Frames(5);
    const engine::Vec3 midAir = item.GetTransform().Position();
    ASSERT_GT(midAir.y, 0);
    FlyObject& fly = FlyObject::Of(item);
    // Height 0 makes a straight path, and the final false keeps the component after landing.
    fly.FlyToPosition({0, 0, 10}, engine::Quat::Identity(), 1, 0, [&] { ++secondLanded; }, false);
    // Starting a flight does not move the item by itself; the first step comes with the next tick.
    ExpectNear(item.GetTransform().Position(), midAir);
    Frames(1);
    // Starts from the mid-air point, a tenth of the way per 0.1 s frame.
    ExpectNear(item.GetTransform().Position(), midAir + (engine::Vec3{0, 0, 10} - midAir) * 0.1f);
    // Long enough for the nine frames left and the callback, and also past the time when the
    // replaced flight would have landed.
    Frames(15);
    EXPECT_EQ(firstLanded, 0);
    EXPECT_EQ(secondLanded, 1);
    ExpectNear(item.GetTransform().Position(), {0, 0, 10});
    EXPECT_EQ(item.TryGetComponent<FlyObject>(), &fly) << "kept when not asked to remove itself";
}

TEST_F(FlyObjectTest, AFlightOfOneFrameLandsAtOnceAndCallsBackOnTheNextFrame) {
    engine::SceneObject& item = Item();
    engine::SceneObject& target = Item({4, 0, 0});
    bool landed = false;
    // Gives DeltaTime a value of 0.1 before it is used as the flight's length.
    app.Tick(0.1f);
    FlyObject::Of(item).FlyToTransform(target, {0, 1, 0}, engine::Time::DeltaTime(), 1, [&] { landed = true; });
    // Already at the target (4, 0, 0) plus the offset (0, 1, 0) without a further tick.
    ExpectNear(item.GetTransform().Position(), {4, 1, 0});
    EXPECT_FALSE(landed);
    Frames(1);
    EXPECT_TRUE(landed);
    // The component is gone one frame after the callback.
    Frames(1);
    EXPECT_EQ(item.TryGetComponent<FlyObject>(), nullptr);
}

TEST_F(FlyObjectTest, AFlightOfNoLengthWaitsOutAPauseAndThenLands) {
    engine::SceneObject& item = Item({1, 0, 0});
    engine::SceneObject& target = Item({4, 0, 0});
    bool landed = false;
    // At scale 0 no game time passes, so even a flight of length 0 stays at its start until the
    // scale is restored.
    engine::Time::SetTimeScale(0);
    app.Tick(0.1f);
    FlyObject::Of(item).FlyToTransform(target, {}, 0, 1, [&] { landed = true; });
    Frames(2);
    ExpectNear(item.GetTransform().Position(), {1, 0, 0});
    EXPECT_FALSE(landed);
    engine::Time::SetTimeScale(1);
    Frames(2);
    ExpectNear(item.GetTransform().Position(), {4, 0, 0});
    EXPECT_TRUE(landed);
}

TEST_F(FlyObjectTest, FlightOntoAMovingTargetEndsOnItsFinalPlaceAndALostTargetEndsSilently) {
    engine::SceneObject& item = Item();
    engine::SceneObject& target = Item({2, 0, 0});
    bool landed = false;
    FlyObject::Of(item).FlyToTransform(target, {0, 0.5f, 0}, 1, 1, [&] { landed = true; });
    engine::Vec3 placeBeforeLastMove = target.GetTransform().Position();
    // The limit of 20 frames ends the loop even if the landing never comes.
    for (int i = 0; i < 20 && !landed; ++i) {
        placeBeforeLastMove = target.GetTransform().Position();
        // The target moves before each tick. On the callback frame it moves once more after the
        // item's last placement, so the item is compared with the place held before that move.
        target.GetTransform().Translate({0, 0, 0.5f});
        Frames(1);
    }
    EXPECT_TRUE(landed);
    // The callback comes a frame after the last placement, made while the target stood there.
    ExpectNear(item.GetTransform().Position(), placeBeforeLastMove + engine::Vec3{0, 0.5f, 0});

    engine::SceneObject& other = Item();
    engine::SceneObject& doomed = Item({5, 0, 0});
    bool otherLanded = false;
    FlyObject::Of(other).FlyToTransform(doomed, {}, 1, 1, [&] { otherLanded = true; });
    // Destroyed before the flight gets its first frame, so the loss is noticed in flight: it is
    // logged, the callback is dropped and the component removed.
    engine::SceneObject::Destroy(&doomed);
    Frames(3);
    EXPECT_FALSE(otherLanded);
    EXPECT_TRUE(log->Contains("FlyItem失去目标或目标为空Item_Cola"));
    EXPECT_EQ(other.TryGetComponent<FlyObject>(), nullptr);
}

TEST_F(FlyObjectTest, CollectedBillsScatterUpwardThenHomeInShrinking) {
    engine::SceneObject& player = Item({0, 5, 6});
    for (int bill = 0; bill < 8; ++bill) {
        engine::SceneObject& item = Item({0, 1, 0});
        bool collected = false;
        // Starts at the item's own height of 1. The player is higher, at 5, so a lower value could
        // come only from the scatter.
        float lowest = 1;
        FlyObject::Of(item).ExploreFlyTo(player, 2, 10, [&] { collected = true; });
        // At most 300 * 0.02 = 6 seconds of game time for each bill.
        for (int i = 0; i < 300 && !collected; ++i) {
            app.Tick(0.02f);
            lowest = std::min(lowest, item.GetTransform().Position().y);
        }
        EXPECT_TRUE(collected);
        EXPECT_GE(lowest, 1 - 1e-4f) << "the scatter never dips below the start (the homing climbs)";
        EXPECT_LT(item.GetTransform().LocalScale().x, 1);
    }
}
