/*
 * Tests two floor zones by calling their trigger methods directly and then stepping frames, so no
 * physics contact is involved. The square zone reports the player coming and going and grows while
 * the player stands on it. The progress zone fills a ring over two seconds of game time and fires
 * once when it is full. Both react only to a collider whose owner is tagged Player, so the fixture
 * supplies one with the tag and one without.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/framework/TriggerArea_Progress.h"
#include "game/framework/TriggerArea_Square.h"
#include "game/simulation/Player.h"

namespace {

class TriggerAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = &engine::SceneObject::Create("PlayerBody").AddComponent<engine::BoxCollider>();
        player->Owner().SetTag("Player");
        stranger = &engine::SceneObject::Create("Customer").AddComponent<engine::BoxCollider>();
    }
    // A quarter of a second has an exact float value, so eight frames make precisely the 2 s fill
    // time of the ring.
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) app.Tick(dt);
    }

    engine::Application app;
    engine::Collider* player = nullptr;
    engine::Collider* stranger = nullptr;
};

// [SECTION] square zone

TEST_F(TriggerAreaTest, TheSquareZoneGrowsOnceWhileThePlayerIsOnItAndReportsEveryEnterAndLeave) {
    enum Step { Enter, Leave, StrangerEnters };
    struct Case {
        const char* name;
        bool interactive;
        std::vector<Step> steps;
        // The flags passed to onPlayerEnter, in order: true for entering, false for leaving. In
        // the non-interactive case the entry is held back but the leave is still reported, so
        // listeners can receive a false with no true before it.
        std::vector<bool> reported;
        float scale;  // after the steps, times the start size
    };
    const Case cases[] = {
        {"enter", true, {Enter}, {true}, 1.2f},
        {"enter and leave", true, {Enter, Leave}, {true, false}, 1},
        {"two volumes of the player", true, {Enter, Enter}, {true, true}, 1.2f},
        {"not interactive", false, {Enter, Leave}, {false}, 1},
        {"not the player", true, {StrangerEnters}, {}, 1},
    };
    for (const Case& c : cases) {
        // This setting is static and outlives the case, so it is turned on again after the loop
        // for the tests that follow.
        Player::SetAllowInteractive(c.interactive);
        engine::SceneObject& object = engine::SceneObject::Create("UpgradeTable");
        // Unequal axes show that growth multiplies the start size: 2 becomes 2.4 and 1 becomes
        // 1.2.
        object.GetTransform().SetLocalScale({2, 1, 2});
        auto& zone = object.AddComponent<TriggerArea_Square>();
        std::vector<bool> reported;
        zone.onPlayerEnter.AddListener([&](bool in) { reported.push_back(in); });
        // Lets the zone start before it receives its first event.
        Frames(1);
        for (Step s : c.steps) {
            if (s == Enter) zone.OnTriggerEnter(*player);
            if (s == Leave) zone.OnTriggerExit(*player);
            if (s == StrangerEnters) zone.OnTriggerEnter(*stranger);
            Frames(1, 0.1f);
        }
        // Half a second is longer than the 0.3 s growth, so the size has settled. Entering twice
        // still ends at 1.2 times the start size and not 1.44, although both entries are reported.
        Frames(5, 0.1f);
        EXPECT_EQ(reported, c.reported) << c.name;
        EXPECT_NEAR(object.GetTransform().LocalScale().x, 2 * c.scale, 1e-4f) << c.name;
        EXPECT_NEAR(object.GetTransform().LocalScale().y, c.scale, 1e-4f) << c.name;
        engine::SceneObject::Destroy(&object);
    }
    Player::SetAllowInteractive(true);
}

TEST_F(TriggerAreaTest, TheSquareZoneGrowsLinearlyOverThreeTenthsOfASecond) {
    engine::SceneObject& object = engine::SceneObject::Create("UpgradeTable");
    auto& zone = object.AddComponent<TriggerArea_Square>();
    Frames(1);
    zone.OnTriggerEnter(*player);
    Frames(1, 0.15f);
    // Half of the 0.3 s has passed, so half of the 0.2 growth is applied.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.1f, 0.011f);
    Frames(2, 0.15f);
    // By now 0.45 s have passed, and the size stops at its end value instead of overshooting.
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.2f);
}

// [SECTION] progress zone

class ProgressZoneTest : public TriggerAreaTest {
protected:
    void SetUp() override {
        TriggerAreaTest::SetUp();
        engine::SceneObject& object = engine::SceneObject::Create("ProgressZone");
        ring = &engine::SceneObject::Create("Ring", &object).AddComponent<engine::Image>();
        zone = &object.AddComponent<TriggerArea_Progress>();
        // The ring is connected after the zone is added but before its first frame.
        zone->img_fill.Reset(ring);
        zone->onFillDone.AddListener([this] { ++done; });
        Frames(1);
    }

    engine::Image* ring = nullptr;
    TriggerArea_Progress* zone = nullptr;
    int done = 0;
};

TEST_F(ProgressZoneTest, TheRingIsFullAtTheFillTimeAndFiresOnTheFrameAfterThenStaysEmpty) {
    zone->OnTriggerEnter(*player);
    Frames(4);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.5f);
    Frames(4);  // 2 s
    // The full ring is visible for one frame before the event. The next frame fires it, empties
    // the ring and forgets the player.
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0);
    EXPECT_FALSE(zone->PlayerInRange());
    // Five more seconds, enough for two further fills, pass with the player's collider never
    // having left.
    Frames(20);
    EXPECT_EQ(done, 1) << "the player must leave and come back";
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0);
}

TEST_F(ProgressZoneTest, LeavingEmptiesTheRingAndAPauseHoldsIt) {
    zone->OnTriggerEnter(*stranger);
    Frames(4);
    EXPECT_FALSE(zone->PlayerInRange()) << "only the collider tagged Player counts";

    zone->OnTriggerEnter(*player);
    Frames(6);  // 1.5 s
    zone->OnTriggerExit(*player);
    // No frame has run since the exit, so the ring is emptied by the exit itself.
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0);
    zone->OnTriggerEnter(*player);
    Frames(1);
    // 0.25 s of 2 s is 0.125. Had the earlier 1.5 s been kept, the ring would show 0.875.
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.125f) << "entering again starts from 0";

    engine::Time::SetTimeScale(0);
    Frames(20);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.125f);
    EXPECT_EQ(done, 0);
    engine::Time::SetTimeScale(1);
    // With 0.25 s already filled, the seventh frame reaches 2 s and the eighth fires the event.
    Frames(8);
    EXPECT_EQ(done, 1);
}

}  // namespace
