/*
 * Runs a pool's machine until the water is clean and checks what is remembered afterwards.
 * Initialize shows the obstacle, StartArea brings the machine up, and MachineCleaning starts the
 * timed run that ends in a clean pool. The result is stored under a key made of area and level,
 * and ResetArea reads it back, which is how a pool built anew comes up clean. A yard that joins
 * trash and pool is clean only when both parts are.
 */
#include <gtest/gtest.h>

#include "engine/anim/Renderer.h"
#include "game/areaclean/CleanPoolMachine.h"
#include "game/areaclean/PoolArea.h"
#include "game/areaclean/PoolTrashArea.h"
#include "game/framework/PlayerPrefs.h"
#include "tests/game/areaclean/ZoneFixture.h"

namespace {

class PoolTest : public ZoneTest {
protected:
    PoolArea& MakePool(float cleanTime) {
        engine::SceneObject& o = engine::SceneObject::Create("Pool");
        // Off until the machine and the pool are wired, so neither becomes active with empty
        // references.
        o.SetActive(false);
        auto& water = engine::SceneObject::Create("Water", &o);
        auto& renderer = water.AddComponent<engine::Renderer>();
        auto& obstacle = engine::SceneObject::Create("Obstacle", &o);
        // Starts hidden, so seeing it after Initialize proves that the pool put it up.
        obstacle.SetActive(false);
        auto& machineObj = engine::SceneObject::Create("Machine", &o);
        auto& machine = o.AddComponent<CleanPoolMachine>();
        machine.visiable.Reset(&machineObj);
        machine.poolObscale.Reset(&obstacle);
        machine.poolMeshRenderer.Reset(&renderer);
        machine.cleanPoolTime = cleanTime;
        auto& pool = o.AddComponent<PoolArea>();
        pool.type = Area::Area2;
        pool.cleanPoolMachine.Reset(&machine);
        o.SetActive(true);
        return pool;
    }
    // Reads the water's material: 1 is the untouched water, 0 the cleaned.
    static float Dirt(PoolArea& p) { return p.cleanPoolMachine->poolMeshRenderer->GetMaterial().GetFloat("_ColorRange"); }
};

TEST_F(PoolTest, TheMachineCleansTheWaterThenClearsTheObstacleAndTheCleaningSurvivesARestart) {
    PoolArea& pool = MakePool(0.5f);
    pool.Initialize();
    EXPECT_FLOAT_EQ(Dirt(pool), 1);
    EXPECT_TRUE(pool.cleanPoolMachine->poolObscale->ActiveSelf());
    pool.StartArea();
    Frames(70);
    EXPECT_TRUE(pool.cleanPoolMachine->visiable->ActiveSelf()) << "popped in after 1 s without a camera";
    pool.cleanPoolMachine->MachineCleaning();  // the player filled the label
    // The whole run takes 1.3 + 0.5 + 1 = 2.8 s. At 2 s the water is done but the pool is not yet
    // clean; at 4 s both are.
    Frames(60 * 2);
    EXPECT_FALSE(pool.IsClean()) << "1.3 s wait and 0.5 s of cleaning, then 1 s more";
    EXPECT_FLOAT_EQ(Dirt(pool), 0);
    Frames(60 * 2);
    EXPECT_TRUE(pool.IsClean());
    EXPECT_FALSE(pool.cleanPoolMachine->poolObscale->ActiveSelf());

    engine::SceneObject::Destroy(&pool.Owner());
    Frames(1);
    PoolArea& again = MakePool(0.5f);
    again.ResetArea();
    EXPECT_TRUE(again.IsClean()) << "remembered across a restart";
    EXPECT_FLOAT_EQ(Dirt(again), 0);
}

// Each restaurant keeps its own pools; a save from before the key carried the level keeps its clean
// pool in the first restaurant that asks, and only there.
TEST_F(PoolTest, TheCleaningIsKeptPerRestaurantAndAnOldSaveKeepsItsPoolOnce) {
    // The old key names the area but no level. The first reset moves its value to the key of the
    // current level and deletes it, so a later level finds nothing to take over.
    PlayerPrefs::SetInt("PoolAreaClean_Area2", 1);
    PoolArea& first = MakePool(0.5f);
    first.ResetArea();
    EXPECT_TRUE(first.IsClean()) << "the old flag is read";
    EXPECT_FALSE(PlayerPrefs::HasKey("PoolAreaClean_Area2"));
    EXPECT_EQ(PlayerPrefs::GetInt("PoolAreaClean_Area2_GameLevel1"), 1);

    PlayerPrefs::SetInt("GameLevel", 2);
    PoolArea& second = MakePool(0.5f);
    second.ResetArea();
    EXPECT_FALSE(second.IsClean()) << "the same area in another restaurant";
    second.Initialize();
    second.cleanPoolMachine->MachineCleaning();
    // 4 s is well past the 2.8 s run. Saving under the second level's key shows that the level is
    // part of the key on writing too.
    Frames(60 * 4);
    ASSERT_TRUE(second.IsClean());
    EXPECT_EQ(PlayerPrefs::GetInt("PoolAreaClean_Area2_GameLevel2"), 1);
}

TEST_F(PoolTest, ACleaningTimeOfZeroJumpsTheBarAndLeavesTheWaterAsItWas) {
    PoolArea& pool = MakePool(0);
    pool.Initialize();
    pool.cleanPoolMachine->MachineCleaning();
    // Without cleaning time the run is 1.3 + 1 = 2.3 s. The pool still ends clean, but the fade is
    // skipped and the water keeps its 1.
    Frames(60 * 3);
    EXPECT_TRUE(pool.IsClean());
    EXPECT_FLOAT_EQ(Dirt(pool), 1);
}

TEST_F(PoolTest, ACombinedZoneAnnouncesItsAreaWithTheTrashAndIsCleanOnlyWithThePool) {
    TrashArea& trash = MakeZone<TrashArea, TrashAreaObjGenerator>("Trash", Area::Area2, 0, 0, 8, 20);
    trash.isSubArea = true;
    PoolArea& pool = MakePool(0.2f);
    auto& yard = engine::SceneObject::Create("Yard").AddComponent<PoolTrashArea>();
    yard.type = Area::Area2;
    yard.trashInteractionArea.Reset(&trash);
    yard.poolInteractionArea.Reset(&pool);
    Frames(1);
    yard.Initialize();
    yard.StartArea();
    trash.CleanArea();
    // Marks the trash part as done, so the yard has only the pool left to wait for.
    trash.isClean = true;
    Frames(2);
    EXPECT_EQ(cleaned, (std::vector<Area>{Area::Area2})) << "raised by the trash part, before the pool";
    EXPECT_FALSE(yard.IsClean());
    // Gives the machine the second it needs to appear before cleaning starts; the run itself is
    // then 1.3 + 0.2 + 1 = 2.5 s.
    Frames(70);
    pool.cleanPoolMachine->MachineCleaning();
    Frames(60 * 3);
    EXPECT_TRUE(yard.IsClean());

    // A restart between the trash and the pool: the reset yard runs the pool machine again.
    engine::SceneObject::Destroy(&pool.Owner());
    // Without the saved flag the new pool comes up dirty, as after a stop before the machine had
    // finished. The yard itself lives on and is pointed at the new pool, so its own clean mark is
    // taken back by hand before the reset.
    PlayerPrefs::DeleteKey("PoolAreaClean_Area2_GameLevel1");
    Frames(1);
    PoolArea& dirty = MakePool(0.2f);
    yard.poolInteractionArea.Reset(&dirty);
    yard.isClean = false;
    yard.ResetArea();
    EXPECT_FALSE(yard.IsClean());
    EXPECT_TRUE(trash.IsClean());
}

}  // namespace
