/*
 * Exercises one component that is both the owner of a build spot and its lock. As owner it
 * replaces a placeholder with the built table and picks the VIP or the normal model; as lock it
 * shows or hides the spot. The fixture wires the objects, and the tests mostly call the
 * component's methods directly and read which objects are active. One test starts the level first,
 * to see the view of a spot that is not built yet.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdk/LocalRemoteConfig.h"
#include "game/framework/ABTestManager.h"
#include "game/progression/RVTableBuildLock.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace {

// Build spot 1 carrying the lock of a video-bought table: the spot, the built table with its VIP and
// normal models, and a placeholder.
class RVTableBuildLockTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::SceneObject& spotObject = engine::SceneObject::Create("Build_1", props);
        // The spot is inactive while the references are filled in, so the components become active
        // with everything set.
        spotObject.SetActive(false);
        auto& label = engine::SceneObject::Create("CostLabel", &spotObject).AddComponent<CostLabel>();
        spot = &spotObject.AddComponent<BuildableObject>();
        spot->BuildID = 1;
        spot->costLabel.Reset(&label);
        lock = &spotObject.AddComponent<RVTableBuildLock>();
        lock->visiable.Reset(&engine::SceneObject::Create("Visiable", &spotObject));
        lock->preBuild.Reset(&engine::SceneObject::Create("PreBuild", &spotObject));
        lock->tableVisiable.Reset(&engine::SceneObject::Create("Table", &spotObject));
        // Both models are children of the table, so they can be seen only while the table itself
        // is active.
        lock->vipTable.Reset(&engine::SceneObject::Create("Vip", lock->tableVisiable.Get()));
        lock->normalTable.Reset(&engine::SceneObject::Create("Normal", lock->tableVisiable.Get()));
        spotObject.SetActive(true);
    }
    // Reads the object's own flag, so a model counts as active here even if its parent is hidden.
    bool Active(const engine::Ref<engine::SceneObject>& o) const { return o->ActiveSelf(); }

    BuildableObject* spot = nullptr;
    RVTableBuildLock* lock = nullptr;
};

}  // namespace

TEST_F(RVTableBuildLockTest, AnUnbuiltTableShowsItsPlaceholderAndABuildShowsTheTable) {
    StartLevel();
    EXPECT_EQ(lock->GetBuild(), spot);
    EXPECT_FALSE(Active(lock->tableVisiable));
    EXPECT_TRUE(Active(lock->preBuild));

    // Level 0 means not built, so the placeholder stays.
    lock->OnUpgrade(0);
    EXPECT_FALSE(Active(lock->tableVisiable)) << "level 0 changes nothing";
    lock->OnUpgrade(1);
    EXPECT_TRUE(Active(lock->tableVisiable));
    EXPECT_FALSE(Active(lock->preBuild));

    // InitBuild takes no level and reads it from the spot, so the field has to be set before the
    // call.
    spot->buildLevel = 1;
    lock->InitBuild();
    EXPECT_TRUE(Active(lock->tableVisiable)) << "a spot built before the start shows the table at once";
    EXPECT_FALSE(Active(lock->preBuild));
}

TEST_F(RVTableBuildLockTest, TheLockShowsTheSpotOnlyWhileOpen) {
    lock->SetUnlock(false);
    EXPECT_FALSE(Active(lock->visiable));
    EXPECT_FALSE(lock->IsUnlocked());
    lock->Unlock();
    EXPECT_TRUE(Active(lock->visiable));
    EXPECT_TRUE(lock->IsUnlocked());
}

TEST_F(RVTableBuildLockTest, TheBuiltFormIsTheVipModelUnlessTheSpotAsksTheBuildTestAndThePlayerIsInGroupA) {
    struct Case {
        const char* name;
        bool needBuildAB;
        const char* group;  // the player's group of the "Build" test
        bool vip;
    };
    // The VIP model is the default. The normal one needs both conditions: group A alone gives VIP,
    // the flag with group B gives VIP, and the flag with group A gives the normal model.
    const Case cases[] = {
        {"no test, group A", false, "A", true},
        {"test, group A", true, "A", false},
        {"test, group B", true, "B", true},
    };
    auto remote = std::make_shared<engine::LocalRemoteConfig>(app.MainThread());
    app.SetService<engine::RemoteConfigClient>(remote);
    for (const Case& c : cases) {
        // The group has to be set, fetched, activated and then read by the test manager. Leaving
        // out a step could let a case run with the group of the one before.
        remote->SetRemoteValues({{"Build", c.group}});
        remote->FetchAsync(0, {});
        remote->Activate();
        ABTest::ABTestManager::GetABTestRemoteData();
        lock->needBuildAB = c.needBuildAB;
        // The model is chosen anew on each upgrade call, so the flag and the group must be in
        // place before it.
        lock->OnUpgrade(1);
        EXPECT_EQ(lock->IsVIPTable(), c.vip) << c.name;
        EXPECT_EQ(Active(lock->vipTable), c.vip) << c.name;
        EXPECT_EQ(Active(lock->normalTable), !c.vip) << c.name;
    }
}
