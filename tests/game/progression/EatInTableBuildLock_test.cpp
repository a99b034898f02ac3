/*
 * Checks how a table's lock follows its build spot. At level 0 the placeholder stands in for the
 * table; from level 1 the table is shown, cleaned and its model scaled in. StartLevel sets the
 * first state and OnUpgrade the later ones, while Unlock separately shows or hides the table's
 * whole place.
 */
#include <gtest/gtest.h>

#include "game/progression/EatInTableBuildLock.h"
#include "game/stations/EatInTable.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {

// Build spot 1 carrying the lock of a table with one wipeable zone, a placeholder and a model.
class EatInTableBuildLockTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::SceneObject& spotObject = engine::SceneObject::Create("Build_1", props);
        // Kept inactive until the components and their references are set, so that they wake with
        // everything in place.
        spotObject.SetActive(false);
        auto& label = engine::SceneObject::Create("CostLabel", &spotObject).AddComponent<CostLabel>();
        spot = &spotObject.AddComponent<BuildableObject>();
        spot->BuildID = 1;
        spot->costLabel.Reset(&label);
        lock = &spotObject.AddComponent<EatInTableBuildLock>();
        lock->preBuild.Reset(&engine::SceneObject::Create("PreBuild", &spotObject));

        engine::SceneObject& tableObject = engine::SceneObject::Create("Table", &spotObject);
        table = &tableObject.AddComponent<EatInSystem::EatInTable>();
        table->visiable.Reset(&engine::SceneObject::Create("Visiable", &tableObject));
        table->tableVisiable.Reset(&engine::SceneObject::Create("TableVisiable", &tableObject));
        table->tableObj.Reset(&engine::SceneObject::Create("Model", table->tableVisiable.Get()));
        // A scale other than 1 shows whether the model returns to its own size or merely to 1.
        table->tableObj->GetTransform().SetLocalScale({2, 2, 2});
        table->cleanZones.emplace_back(&engine::SceneObject::Create("Zone", &tableObject).AddComponent<CleanZone>());
        lock->eatInTable.Reset(table);
        spotObject.SetActive(true);
    }
    CleanZone& Zone() { return *table->cleanZones[0]; }
    bool Shown() const { return table->tableVisiable->ActiveSelf(); }
    bool Placeholder() const { return lock->preBuild->ActiveSelf(); }

    BuildableObject* spot = nullptr;
    EatInTableBuildLock* lock = nullptr;
    EatInSystem::EatInTable* table = nullptr;
};

}  // namespace

TEST_F(EatInTableBuildLockTest, LevelStartShowsThePlaceholderOfAnUnbuiltTableAndLeavesItClean) {
    ASSERT_TRUE(table->IsDirty()) << "a table wakes dirty";
    StartLevel();
    EXPECT_EQ(lock->GetBuild(), spot);
    EXPECT_EQ(lock->Level(), 0);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Placeholder());
    EXPECT_FALSE(table->IsDirty());
    EXPECT_FALSE(Zone().Dirty());
    EXPECT_FALSE(Zone().CanClean());

    // Sets the level by hand and repeats the start, as for a spot loaded already built.
    spot->buildLevel = 2;
    lock->InitBuild();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Placeholder());
}

TEST_F(EatInTableBuildLockTest, UpgradeCleansShowsAndScalesTheModelBackIn) {
    StartLevel();
    lock->OnUpgrade(0);
    EXPECT_FALSE(Shown()) << "level 0 changes nothing";

    // Makes the table and its zone dirty and open to cleaning again, since the level start left
    // them clean and the upgrade would have nothing to clear.
    table->isDirty = true;
    table->SetDirty(true);
    table->SetCanClean(true);
    lock->OnUpgrade(1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Placeholder());
    EXPECT_FALSE(table->IsDirty());
    EXPECT_FALSE(Zone().CanClean());
    engine::Transform& model = table->tableObj->GetTransform();
    EXPECT_FLOAT_EQ(model.LocalScale().x, 0.f);
    app.Tick(0.15f);
    EXPECT_LT(model.LocalScale().x, 2.f);
    // Arrives while the model is still below 2. Taking the current scale as the target here would
    // leave the model too small for good.
    lock->OnUpgrade(2);
    // Ten steps of 0.05 give half a second for the animation to finish.
    for (int i = 0; i < 10; ++i) app.Tick(0.05f);
    EXPECT_FLOAT_EQ(model.LocalScale().x, 2.f) << "back to the model's own scale, even after a quick second step";
}

TEST_F(EatInTableBuildLockTest, OpeningShowsTheTablesSpot) {
    // Acts on visiable, not on tableVisiable, which follows the build level.
    lock->SetUnlock(false);
    EXPECT_FALSE(lock->IsUnlocked());
    EXPECT_FALSE(table->visiable->ActiveSelf());
    lock->Unlock();
    EXPECT_TRUE(lock->IsUnlocked());
    EXPECT_TRUE(table->visiable->ActiveSelf());
}
