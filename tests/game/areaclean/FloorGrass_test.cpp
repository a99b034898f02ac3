#include <gtest/gtest.h>

#include "engine/anim/PaintLayer.h"
#include "engine/anim/Renderer.h"
#include "game/areaclean/InLoopGrassManager.h"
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
    InLoopGrassManager& MakeManager(std::vector<LoopGrassFloor*> floors) {
        engine::SceneObject& o = engine::SceneObject::Create("FloorGrass");
        o.SetActive(false);
        auto& m = o.AddComponent<InLoopGrassManager>();
        for (auto* f : floors) m.grassFloors.emplace_back(f);
        m.grassTimerInterval = 0.1f;
        o.SetActive(true);
        return m;
    }
    static float Alpha(LoopGrassFloor& f) { return f.loopGrassRenderer->GetMaterial().GetColor("_BaseColor").a; }
};

TEST_F(FloorGrassTest, WithoutAnActiveFloorNothingGrowsAndSeatsAreNeverBlocked) {
    LoopGrassFloor& closed = MakeFloor(Area::Area1, false);
    InLoopGrassManager& grass = MakeManager({&closed});
    grass.EnableGrowGrass = true;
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
    EventCenter::AddListener<bool>("OnInLoopGrassNeedCut", EventListenerId::Key(this),
                                   std::function<void(bool)>([&](bool v) { raised.push_back(v); }));
    Frames(12);
    EXPECT_TRUE(grass.grassNeedCut) << "0.9989 + 0.0017 clamps to 1 and needs cutting at that step";
    EXPECT_FLOAT_EQ(Alpha(floor), 1);
    grass.ActiveManually();
    EXPECT_TRUE(grass.isManuallyCutGrass);
    floor.paintableTexture->EraseCircle({0.5f, 0.5f}, 64);
    Frames(12);
    EventCenter::RemoveListener<bool>("OnInLoopGrassNeedCut", EventListenerId::Key(this));
    EXPECT_FALSE(grass.grassNeedCut);
    EXPECT_FALSE(grass.isManuallyCutGrass);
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
    for (int step = 1; step <= 10; ++step) grass.GrowGrass();
    EXPECT_FLOAT_EQ(InLoopGrassManager::GrassGrowValueData(), 0);
    grass.GrowGrass();
    EXPECT_FLOAT_EQ(InLoopGrassManager::GrassGrowValueData(), grass.grassGrowValue);

    StarSystem::AddStar(5);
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
    Frames(60 * 5 + 2);
    // Each start takes a step at once; then one routine takes 0.05 a second (two would take 0.1).
    EXPECT_NEAR(grass.grassGrowValue, 1 - 0.05f - 0.05f - 5 * 0.05f, 1e-4);
    Frames(60 * 15);
    EXPECT_FALSE(grass.grassNeedCut) << "faded to 0 in 20 steps";
    EXPECT_GT(InLoopGrassManager::CutMachineTimerData(), 0);
    Frames(60 * 12);
    EXPECT_EQ(InLoopGrassManager::CutMachineTimerData(), 0);
    EXPECT_FALSE(grass.isAICutGrass) << "no bot object: the time's end brings it home at once";
}

}  // namespace
