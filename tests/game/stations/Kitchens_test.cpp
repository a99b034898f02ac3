/*
 * Runs take-away tables and multi-chef kitchens frame by frame and checks when items appear, what
 * stops the cooking and which settings a build level selects. The fixture wires small object trees
 * by hand and calls InitBuild last, once every reference it needs is set. It keeps the
 * BuildableObject of the latest station in `build`. A test upgrades a station by writing the new
 * level there and then passing the same level to OnUpgrade. Per-level kitchen numbers come from
 * the shared NPC config, which tests fill before they build the kitchen. The last test checks how
 * the nearest kitchen is chosen.
 */
#include <string>
#include <vector>

#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/progression/BuildableObject.h"
#include "game/simulation/CustomerManager.h"
#include "game/stations/ChefTable.h"
#include "game/stations/ChefTable_Mutiple.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/ProcessingChef.h"
#include "game/stations/TakeOutTable.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

class KitchensTest : public StationsTest {
protected:
    NormalStorage& MakeStorage(const std::string& name, ItemType type, int capacity, engine::SceneObject* parent) {
        engine::SceneObject& object = engine::SceneObject::Create(name, parent);
        auto& storage = object.AddComponent<NormalStorage>();
        storage.Init(type, capacity);
        return storage;
    }
    // A take-away table at build level 0 cooking into a stack of ten.
    TakeOutTable& MakeTakeOutTable(float cycleTime) {
        engine::SceneObject& object = engine::SceneObject::Create("TakeOutTable");
        // Each Make call replaces `build`, so it belongs to the station made last and must not be
        // used for an earlier one.
        build = &object.AddComponent<BuildableObject>();
        auto& table = object.AddComponent<TakeOutTable>();
        engine::SceneObject& stackObject = engine::SceneObject::Create("Stack", &object);
        auto& stack = stackObject.AddComponent<TakeOutStorage>();
        stack.maxCapacity = 10;
        table.storage.Reset(&stack);
        table.itemType = ItemType::Fires;
        table.processingTimes = {cycleTime};
        // The storage and the cooking time are in place before this call. The level field is left
        // untouched, so the table starts without producing.
        table.InitBuild();
        return table;
    }
    // A multi-chef kitchen at the given level whose chefs each cook into their own storage.
    ChefTable_Mutiple& MakeKitchen(int chefs, int level) {
        engine::SceneObject& object = engine::SceneObject::Create("Kitchen");
        build = &object.AddComponent<BuildableObject>();
        // Set before InitBuild, so the kitchen comes up at this level without an OnUpgrade call.
        build->buildLevel = level;
        auto& kitchen = object.AddComponent<ChefTable_Mutiple>();
        kitchen.inputItemType = ItemType::Steak;
        kitchen.outputItemType = ItemType::Hamburger;
        kitchen.inputStorage.Reset(&MakeStorage("Input", ItemType::Steak, 6, &object));
        for (int i = 0; i < chefs; ++i) {
            engine::SceneObject& chefObject = engine::SceneObject::Create("Chef" + std::to_string(i), &object);
            auto& chef = chefObject.AddComponent<ProcessingChef>();
            chef.chefVisiable.Reset(&engine::SceneObject::Create("Figure", &chefObject));
            // No type and a capacity of 0 are placeholders: building the kitchen gives each chef's
            // output storage the capacity for the current level, even for chefs that do not work
            // yet.
            chef.outputStorage.Reset(&MakeStorage("Output", ItemType::NULL_, 0, &chefObject));
            kitchen.processingChefList.emplace_back(&chef);
        }
        kitchen.InitBuild();
        return kitchen;
    }
    // Writes through a reference into the shared config, so the arrays count for kitchens built
    // after the call. The build level is the index: with outputs {10, 11, 12, 13, 14}, level 3
    // reads 13. A level beyond the end reads the last entry.
    void SetNpcArrays(std::vector<int> inputs, std::vector<int> outputs, std::vector<float> times) {
        NPCConfig& npc = Config::GamePlayConfig().NpcConfig();
        npc.chefTableInputCapacitys = std::move(inputs);
        npc.chefTableOutputCapacitys = std::move(outputs);
        npc.chefTableCookTimes = std::move(times);
    }
    // Frames of 0.25 s until the stack holds `count` items; the number of frames it took.
    int FramesUntil(const Storage& storage, int count, int limit = 100) {
        // The frame runs before the count is looked at, so the smallest result is 1, even if the
        // storage already holds enough. Counting restarts with each call, which makes a second
        // call measure the period since the first one returned. A result of -1 means the limit ran
        // out.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (storage.Count() >= count) return frame;
        }
        return -1;
    }

    BuildableObject* build = nullptr;
};

// The shared cycle lasts its time plus one frame, and a new one starts on the frame after a store.
TEST_F(KitchensTest, ACycleLastsItsTimePlusOneFrameAndATimeOfZeroMakesAnItemEverySecondFrame) {
    struct Case {
        float cycleTime;
        int firstItemFrame;  // counted from the first frame at level 1
        int period;
    };
    // At 0.25 s a frame, 0.5 s takes two frames. With the starting frame and the extra one that
    // makes 4, and the next item needs the same 4. A time of 0 leaves only the starting and the
    // extra frame, so 2.
    for (const Case c : {Case{0.5f, 4, 4}, Case{0.f, 2, 2}}) {
        SCOPED_TRACE(c.cycleTime);
        TakeOutTable& table = MakeTakeOutTable(c.cycleTime);
        Frames(3);
        EXPECT_EQ(table.storage->Count(), 0) << "a table at build level 0 makes nothing";
        build->buildLevel = 1;
        table.OnUpgrade(1);
        EXPECT_EQ(FramesUntil(*table.storage, 1), c.firstItemFrame);
        EXPECT_EQ(FramesUntil(*table.storage, 2), c.period);
        EXPECT_EQ(FramesUntil(*table.storage, 3), c.period);
        // Removes this case's table before the next case builds its own.
        engine::SceneObject::Destroy(&table.Owner());
        Frames(1);
    }
}

TEST_F(KitchensTest, ATableStopsWhenItsStackIsFullAndAFlyingItemAlreadyCounts) {
    TakeOutTable& table = MakeTakeOutTable(0);
    table.storage->maxCapacity = 2;
    build->buildLevel = 1;
    table.OnUpgrade(1);
    // With a time of 0 the items are stored on frames 2 and 4, so both places are taken here.
    Frames(4);
    ASSERT_EQ(table.storage->Count(), 2);
    EXPECT_TRUE(table.storage->Slots().back()->isStill) << "the second item is still in flight";
    Frames(1);
    EXPECT_FALSE(table.isWorking);
    // Ten frames would be enough for five more items if the full stack did not hold the table
    // back.
    Frames(10);
    EXPECT_EQ(table.storage->Count(), 2);
    // Withdraw frees one place in the stack. Two frames later, one to start and one to store, the
    // place is filled again.
    Managers::Resource().Destory(*table.storage->Withdraw());
    Frames(2);
    EXPECT_EQ(table.storage->Count(), 2) << "a taken item is cooked again";
}

TEST_F(KitchensTest, TheBuildLevelSetsHowManyChefsWorkAndWhichEntryOfThePerLevelArraysIsRead) {
    SetNpcArrays({20, 21, 22, 23, 24}, {10, 11, 12, 13, 14}, {5, 4, 3, 2, 1});
    ChefTable_Mutiple& kitchen = MakeKitchen(5, 3);
    // A chef counts as working only if it is active and its figure is shown, so the two cannot
    // drift apart unnoticed. The list is read afresh on each call, which lets the same lambda
    // serve before and after the upgrade.
    auto chefs = [&] {
        std::vector<bool> active;
        for (auto& chef : kitchen.processingChefList) active.push_back(chef->ActiveChef() && chef->chefVisiable->ActiveSelf());
        return active;
    };
    EXPECT_EQ(chefs(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(kitchen.processingChefList[0]->outputMaxCapacity, 13);
    // Chef 4 is not working at level 3, yet its storage already has the capacity of that level.
    EXPECT_EQ(kitchen.processingChefList[4]->outputStorage->maxCapacity, 13);
    EXPECT_EQ(kitchen.inputStorage->maxCapacity, 23);
    EXPECT_FLOAT_EQ(kitchen.processingChefList[1]->processingTime, 2);

    build->buildLevel = 4;
    kitchen.OnUpgrade(4);
    EXPECT_EQ(chefs(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(kitchen.processingChefList[3]->outputMaxCapacity, 14);
    EXPECT_FLOAT_EQ(kitchen.processingChefList[3]->processingTime, 1);

    // The arrays have five entries, so level 7 falls back to index 4, which holds 24 for the
    // input.
    build->buildLevel = 7;
    kitchen.OnUpgrade(7);
    EXPECT_EQ(kitchen.inputStorage->maxCapacity, 24) << "levels past the end read the last entry";
}

TEST_F(KitchensTest, AnEmptyPerLevelArrayIsReportedAtLoadAndReadAsItsDefault) {
    // Only the output array is empty. The one-entry arrays still serve level 1 through their last
    // entry, so the input capacity is 6 and the missing output capacity reads as 0.
    SetNpcArrays({6}, {}, {2});
    ChefTable_Mutiple& kitchen = MakeKitchen(1, 1);
    EXPECT_TRUE(log->Contains("chefTableOutputCapacitys is empty"));
    EXPECT_EQ(kitchen.processingChefList[0]->outputMaxCapacity, 0);
    EXPECT_EQ(kitchen.inputStorage->maxCapacity, 6);
}

TEST_F(KitchensTest, AKitchenAtLevelZeroCooksNothingWhateverItsInputHolds) {
    SetNpcArrays({6}, {4}, {0.5f});
    ChefTable_Mutiple& kitchen = MakeKitchen(2, 0);
    kitchen.inputStorage->Store(&NewItem(ItemType::Steak));
    // Twenty frames are 5 s, ten times the cooking time, and the steak still lies in the input.
    Frames(20);
    EXPECT_EQ(kitchen.inputStorage->Count(), 1);
    EXPECT_FALSE(kitchen.processingChefList[0]->IsWorking());
}

TEST_F(KitchensTest, WithTwoIdleChefsAndOneInputTheEarlierChefCooksItAndTheOtherIdles) {
    SetNpcArrays({6}, {4}, {0.5f});
    ChefTable_Mutiple& kitchen = MakeKitchen(2, 2);
    ProcessingChef& first = *kitchen.processingChefList[0];
    ProcessingChef& second = *kitchen.processingChefList[1];
    kitchen.inputStorage->Store(&NewItem(ItemType::Steak));
    // Chefs are served in list order. The steak leaves the input storage as soon as the first chef
    // takes it, so the second finds nothing in the same frame.
    Frames(1);
    EXPECT_TRUE(first.IsWorking());
    EXPECT_TRUE(first.WorkState());
    EXPECT_FALSE(second.IsWorking());
    EXPECT_FALSE(second.WorkState());
    EXPECT_EQ(kitchen.inputStorage->Count(), 0);

    // 0.5 s of flight onto the table, the 0.5 s cycle and its extra frame.
    Frames(8);
    ASSERT_EQ(first.outputStorage->Count(), 1);
    EXPECT_EQ(TypeAt(*first.outputStorage, 0), ItemType::Hamburger);
    EXPECT_EQ(second.outputStorage->Count(), 0);
    EXPECT_FALSE(first.processingItem) << "the input was consumed";
    Frames(1);
    EXPECT_FALSE(first.WorkState()) << "with no input left the chef idles";
}

TEST_F(KitchensTest, TheNearestUnlockedPlainKitchenIsFoundByItsCleanerPointAndTiesGoToTheEarlierOne) {
    // The kitchen objects are not moved; only their cleaner points differ. A search that measured
    // to the kitchens themselves could not tell them apart.
    auto kitchenAt = [](const char* name, engine::Vec3 point, bool unlocked) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        auto& kitchen = object.AddComponent<ChefTable>();
        engine::SceneObject& cleanerPoint = engine::SceneObject::Create("CleanerPoint", &object);
        cleanerPoint.GetTransform().SetPosition(point);
        kitchen.cleanerPoint.Reset(&cleanerPoint);
        kitchen.SetUnlock(unlocked);
        return &kitchen;
    };
    ChefTable* locked = kitchenAt("Locked", {1, 0, 0}, false);
    ChefTable* east = kitchenAt("East", {3, 0, 0}, true);
    ChefTable* west = kitchenAt("West", {-3, 0, 0}, true);
    const engine::Transform& asker = engine::SceneObject::Create("Asker").GetTransform();
    // The locked kitchen is closest, at distance 1, but is passed over. East and West are both 3
    // away, so their order in the list decides, as the swapped call shows. With only locked
    // kitchens the result is null.
    EXPECT_EQ(CustomerManager::GetNearestChefTable(asker, {locked, east, west}), east);
    EXPECT_EQ(CustomerManager::GetNearestChefTable(asker, {locked, west, east}), west);
    EXPECT_EQ(CustomerManager::GetNearestChefTable(asker, {locked}), nullptr);
}

}  // namespace
