/*
 * Plays the floor grass cycle in a small scene built by hand: the height grows in steps to 1,
 * cutting becomes due, and the player or the bot brings the cycle to its end. The fixture makes
 * the floors and the bot first, then a manager that refers to them, and the tests advance it with
 * Frames, 60 to the second. Heights are mostly set directly instead of waiting for growth. The
 * saved height, the cut count and the machine's time are read through static accessors, so they
 * can still be checked after a manager is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/PaintLayer.h"
#include "engine/anim/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/physics/Rigidbody.h"
#include "game/simulation/NavLevel.h"
#include "game/simulation/PathSeeker.h"
#include "game/areaclean/CutGrassBot.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/InLoopGrassSliderCell.h"
#include "game/areaclean/LoopGrassFloor.h"
#include "game/framework/PlayerPrefs.h"
#include "tests/game/areaclean/ZoneFixture.h"

namespace {

class FloorGrassTest : public ZoneTest {
protected:
    LoopGrassFloor& MakeFloor(Area area, bool active) {
        engine::SceneObject& o = engine::SceneObject::Create("Floor_" + AreaName(area));
        auto& renderer = o.AddComponent<engine::Renderer>();
        auto& paint = o.AddComponent<engine::PaintLayer>();
        paint.SetRect({}, {10, 10});
        auto& floor = o.AddComponent<LoopGrassFloor>();
        floor.area = area;
        floor.isActive = active;
        floor.loopGrassRenderer.Reset(&renderer);
        floor.paintableTexture.Reset(&paint);
        return floor;
    }
    // The object is off while the manager is added and filled, so floors, bot and interval are in
    // place before it first becomes active. Without a bot its reference stays empty, and the
    // manager has to do the fading and the timing alone.
    InLoopGrassManager& MakeManager(std::vector<LoopGrassFloor*> floors, CutGrassBot* bot = nullptr) {
        engine::SceneObject& o = engine::SceneObject::Create("FloorGrass");
        o.SetActive(false);
        auto& m = o.AddComponent<InLoopGrassManager>();
        for (auto* f : floors) m.grassFloors.emplace_back(f);
        m.cutGrassBot.Reset(bot);
        // 0.1 s is six frames, so the tests' Frames(12) leaves room for a timed step wherever the
        // timer stands.
        m.grassTimerInterval = 0.1f;
        o.SetActive(true);
        return m;
    }
    // A bot at `home` with its touch box and halo.
    // The bot walks the level's paths: a 20 × 20 walkable floor round the origin, and its path parts.
    static CutGrassBot& MakeBot(engine::Vec3 home) {
        engine::SceneObject& ground = engine::SceneObject::Create("Floor");
        ground.SetTag("Ground");
        // The box is 1 high, so a centre at -0.5 puts its top at height 0, where the bot stands.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
        engine::SceneObject::Create("Navigation").AddComponent<NavLevel>();
        engine::SceneObject& o = engine::SceneObject::Create("CutGrassBot");
        // Placed before the bot component is added: the position the bot starts from is the one it
        // later walks back to.
        o.GetTransform().SetPosition(home);
        o.AddComponent<engine::BoxCollider>().SetTrigger(true);
        o.AddComponent<engine::Rigidbody>();
        o.AddComponent<PathSeeker>();
        o.AddComponent<UnitMove>();
        o.AddComponent<UnitRotate>();
        o.AddComponent<UnitAgent>();
        auto& bot = o.AddComponent<CutGrassBot>();
        bot.groundHalo.Reset(&engine::SceneObject::Create("Halo", &o));
        return bot;
    }
    static float Alpha(LoopGrassFloor& f) { return f.loopGrassRenderer->GetMaterial().GetColor("_BaseColor").a; }
};

TEST_F(FloorGrassTest, WithoutAnActiveFloorNothingGrowsAndSeatsAreNeverBlocked) {
    LoopGrassFloor& closed = MakeFloor(Area::Area1, false);
    InLoopGrassManager& grass = MakeManager({&closed});
    grass.EnableGrowGrass = true;
    // One growth step would carry this to 1, so a second without a cutting request shows that
    // growth is stopped, not just slow.
    grass.grassGrowValue = 0.9999f;
    Frames(60);
    EXPECT_FALSE(grass.grassNeedCut);
    EXPECT_FLOAT_EQ(grass.GetCutGrassAmount(), 1) << "no floor: nothing left to cut";
}

TEST_F(FloorGrassTest, FullGrassNeedsCuttingAndMowingItByHandEndsTheCycle) {
    LoopGrassFloor& floor = MakeFloor(Area::StartArea, true);
    InLoopGrassManager& grass = MakeManager({&floor});
    grass.EnableGrowGrass = true;
    grass.grassGrowValue = 0.9989f;
    Frames(1);
    std::vector<bool> raised;
    // Added after the first frame, so only this cycle's changes are recorded. The callback holds a
    // reference to a local vector, so it must be removed under the same key before the test
    // returns; the EXPECT checks in between do not return early.
    EventCenter::AddListener<bool>("OnInLoopGrassNeedCut", EventListenerId::Key(this),
                                   std::function<void(bool)>([&](bool v) { raised.push_back(v); }));
    Frames(12);
    EXPECT_TRUE(grass.grassNeedCut) << "0.9989 + 0.0017 clamps to 1 and needs cutting at that step";
    EXPECT_FLOAT_EQ(Alpha(floor), 1);
    grass.ActiveManually();
    EXPECT_TRUE(grass.isManuallyCutGrass);
    // One wide circle from the middle of the layer stands for the whole mowing. The manager sees
    // the empty paint in the frames that follow and closes the cycle itself.
    floor.paintableTexture->EraseCircle({0.5f, 0.5f}, 64);
    Frames(12);
    EventCenter::RemoveListener<bool>("OnInLoopGrassNeedCut", EventListenerId::Key(this));
    EXPECT_FALSE(grass.grassNeedCut);
    EXPECT_FALSE(grass.isManuallyCutGrass);
    // One raise and one fall. An event repeated while the height stays at 1 would add entries
    // here.
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_FALSE(InLoopGrassManager::FirstCutGrassFloor()) << "the first cycle was mown by hand";
    EXPECT_EQ(InLoopGrassManager::GrassCutCountData(), 1);
    EXPECT_FLOAT_EQ(grass.grassGrowFactor, 0.0011f);
    EXPECT_FLOAT_EQ(floor.RemainingRatio(), 1) << "the paint is cleared for the next cycle";
}

TEST_F(FloorGrassTest, TheHeightIsSavedOnEveryEleventhStepAndGrowthFollowsTheStarsAfterARestart) {
    LoopGrassFloor& floor = MakeFloor(Area::StartArea, true);
    InLoopGrassManager& grass = MakeManager({&floor});
    grass.EnableGrowGrass = true;
    Frames(1);
    // The single frame before this is shorter than the 0.1 s interval, so no timed step slips into
    // the count: ten calls leave the saved height at 0 and the eleventh writes it.
    for (int step = 1; step <= 10; ++step) grass.GrowGrass();
    EXPECT_FLOAT_EQ(InLoopGrassManager::GrassGrowValueData(), 0);
    grass.GrowGrass();
    EXPECT_FLOAT_EQ(InLoopGrassManager::GrassGrowValueData(), grass.grassGrowValue);

    StarSystem::AddStar(5);
    // The frame after the destroy lets the old manager go before the new one is made. The floor
    // outlives it and is used again.
    engine::SceneObject::Destroy(&grass.Owner());
    Frames(1);
    InLoopGrassManager& again = MakeManager({&floor});
    Frames(1);
    EXPECT_TRUE(again.EnableGrowGrass) << "a level past four stars grows grass at once";
    EXPECT_FLOAT_EQ(again.grassGrowValue, InLoopGrassManager::GrassGrowValueData());
}

TEST_F(FloorGrassTest, TheBotFadesTheGrassAwayAndStartingItTwiceKeepsOneRoutine) {
    LoopGrassFloor& floor = MakeFloor(Area::StartArea, true);
    InLoopGrassManager& grass = MakeManager({&floor});
    Frames(1);
    grass.grassGrowValue = 1;
    grass.SetGrassNeedCut(true);
    grass.aiCleanDuringTime = 30;
    grass.ActiveAI(true);
    grass.ActiveAI(true);
    // The two starts take 1 to 0.9, and five seconds at 0.05 take it to 0.65; with two routines it
    // would be 0.4. The two extra frames let the fifth second's step land.
    Frames(60 * 5 + 2);
    // Each start takes a step at once; then one routine takes 0.05 a second (two would take 0.1).
    EXPECT_NEAR(grass.grassGrowValue, 1 - 0.05f - 0.05f - 5 * 0.05f, 1e-4);
    // From 0.65 it takes 13 more steps, so the height reaches 0 about 18 s after the start. At 20
    // s cutting is over while the machine's 30 s still run: the two end separately.
    Frames(60 * 15);
    EXPECT_FALSE(grass.grassNeedCut) << "faded to 0 in 20 steps";
    EXPECT_GT(InLoopGrassManager::CutMachineTimerData(), 0);
    // 32 s in total, just past the machine's 30 s.
    Frames(60 * 12);
    EXPECT_EQ(InLoopGrassManager::CutMachineTimerData(), 0);
    EXPECT_FALSE(grass.isAICutGrass) << "no bot object: the time's end brings it home at once";
}

// The HUD bar shows the height, or the paint left while the player mows by hand, and blinks its red
// background while the grass needs cutting.
TEST_F(FloorGrassTest, TheHudBarFollowsTheHeightOrTheMowingAndShowsItsRedBarWhileCuttingIsNeeded) {
    LoopGrassFloor& floor = MakeFloor(Area::StartArea, true);
    InLoopGrassManager& grass = MakeManager({&floor});
    engine::SceneObject& cellObj = engine::SceneObject::Create("LoopGrassCell");
    auto& fill = engine::SceneObject::Create("Fill", &cellObj).AddComponent<engine::Image>();
    engine::SceneObject& barObj = engine::SceneObject::Create("RedBar", &cellObj);
    barObj.SetActive(false);
    auto& bar = barObj.AddComponent<engine::Image>();
    auto& cell = cellObj.AddComponent<InLoopGrassSliderCell>();
    cell.fill.Reset(&fill);
    cell.background_Bar.Reset(&bar);
    Frames(1);
    grass.grassGrowValue = 0.4f;
    Frames(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.4f);
    grass.SetGrassNeedCut(true);
    // Checked without a frame in between: the bar reacts to the change itself, not to a later
    // update.
    EXPECT_TRUE(barObj.ActiveSelf());
    Frames(30);
    EXPECT_LT(bar.color.a, 0.9f) << "the red bar fades in and out";
    grass.ActiveManually();
    // Differs from the height of 0.4, so the fill can only come from the mowing value.
    grass.curGrassCleanValue = 0.7f;
    Frames(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.7f) << "the paint left while mowing by hand";
    grass.SetGrassNeedCut(false);
    EXPECT_FALSE(barObj.ActiveSelf());
}

// The level has no table in its first area: the bot has nothing to patrol and stays home, walking back
// when it was out. A start while it works restarts its one countdown (two would halve the time).
TEST_F(FloorGrassTest, TheBotWithNoTableToPatrolStaysHomeAndAStartWhileItWorksRestartsItsOneRoutine) {
    InLoopGrassManager::SetFirstCutGrassFloor(false);
    LoopGrassFloor& floor = MakeFloor(Area::StartArea, true);
    const engine::Vec3 home{4, 0, 4};
    CutGrassBot& bot = MakeBot(home);
    InLoopGrassManager& grass = MakeManager({&floor}, &bot);
    Frames(1);
    bot.Owner().GetTransform().SetPosition({7, 0, 4});  // out, as if caught mid-walk
    grass.grassGrowValue = 1;
    grass.SetGrassNeedCut(true);
    grass.aiCleanDuringTime = 10;
    grass.ActiveAI(true);
    EXPECT_FALSE(bot.groundHalo->ActiveSelf()) << "working";
    Frames(60 * 2);
    // Reads the position anew at each call, so one lambda serves both the single check and the
    // loops.
    const auto fromHome = [&] { return engine::Vec3::Distance(bot.Owner().GetTransform().Position(), home); };
    EXPECT_LT(fromHome(), 0.1f) << "walked home";

    grass.ActiveAI(true);
    EXPECT_EQ(grass.aiCleanTimer, 10) << "the countdown starts again from the full time";
    float farthest = 0;
    // 5.5 s stops halfway between two ticks of the countdown, so rounding of frame times cannot
    // shift the result. One countdown gives 10 - 5 = 5, two would give 0. The distance is taken
    // each frame to catch even a short trip.
    for (int frame = 0; frame < 60 * 5 + 30; ++frame) {
        Frames(1);
        farthest = std::max(farthest, fromHome());
    }
    EXPECT_EQ(grass.aiCleanTimer, 5) << "one countdown";
    EXPECT_TRUE(grass.isAICutGrass);
    EXPECT_TRUE(bot.IsPatrolling());
    // Another 6.5 s makes 12 s since the restart, past the full 10.
    for (int frame = 0; frame < 60 * 6 + 30; ++frame) {
        Frames(1);
        farthest = std::max(farthest, fromHome());
    }
    EXPECT_LT(farthest, 0.1f) << "nothing to patrol: the bot never left home";
    EXPECT_FALSE(grass.isAICutGrass) << "time up and home";
    EXPECT_TRUE(bot.groundHalo->ActiveSelf());
    EXPECT_EQ(InLoopGrassManager::CutMachineTimerData(), 0);
}

}  // namespace
