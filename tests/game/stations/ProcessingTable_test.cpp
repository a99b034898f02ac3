/*
 * Runs processing tables through real frames and checks when they start, what they use up and what
 * comes out. The fixture puts a table and its build spot on one scene object, hangs input and
 * output storages under it and lets InitBuild apply the values for the spot's level. Tests then
 * store items, advance frames and read isWorking and the storage counts; nothing calls the cooking
 * step directly. The last test wires its table by hand, because the fixture's helper creates the
 * plain table type only.
 */
#include <string>

#include "game/progression/BuildableObject.h"
#include "game/stations/ProcessingTable.h"
#include "game/stations/ProcessingTableVisiable.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

class ProcessingTableTest : public StationsTest {
protected:
    // The level indexes the capacity lists: level 1 takes 4 from {0, 4} and 6 from {0, 6}.
    // InitBuild has to come last, since it hands those numbers to storages that must already be
    // attached.
    ProcessingTable& MakeTable(std::vector<ItemType> inputs, int level = 1) {
        engine::SceneObject& object = engine::SceneObject::Create("ProcessingTable");
        build = &object.AddComponent<BuildableObject>();
        build->buildLevel = level;
        auto& table = object.AddComponent<ProcessingTable>();
        table.inputItemTypes = inputs;
        for (size_t i = 0; i < inputs.size(); ++i)
            table.inputStorages.emplace_back(
                &engine::SceneObject::Create("Input" + std::to_string(i), &object).AddComponent<ProcessingInputStorage>());
        // The single input is wired whatever the list holds; tests that pass an empty list store
        // into this one.
        table.inputItemType = ItemType::Steak;
        table.inputStorage.Reset(&engine::SceneObject::Create("Input", &object).AddComponent<ProcessingInputStorage>());
        table.outputItemType = ItemType::Hamburger;
        table.outputStorage.Reset(&engine::SceneObject::Create("Output", &object).AddComponent<ProcessingOutputStorage>());
        table.inputCapacity = {0, 4};
        table.outPutCapacity = {0, 6};
        table.processingTimes = {10, 1};
        table.InitBuild();
        return table;
    }

    // Spot of the table made last, null until MakeTable has run. Tests change the level through
    // it.
    BuildableObject* build = nullptr;
};

TEST_F(ProcessingTableTest, ATwoInputTableWaitsForBothInputsThenCooksOneOutputFromOneOfEach) {
    ProcessingTable& table = MakeTable({ItemType::Steak, ItemType::Fires});
    // Fatal on failure, because the Store below needs a storage that has room.
    ASSERT_EQ(table.inputStorages[0]->maxCapacity, 4);
    EXPECT_EQ(table.outputStorage->maxCapacity, 6);
    table.inputStorages[0]->Store(&NewItem(ItemType::Steak));
    Frames(8);
    EXPECT_FALSE(table.isWorking) << "one input is still empty";
    EXPECT_EQ(table.inputStorages[0]->Count(), 1);

    table.inputStorages[1]->Store(&NewItem(ItemType::Fires));
    Frames(1);
    EXPECT_TRUE(table.isWorking);
    EXPECT_EQ(table.inputStorages[0]->Count() + table.inputStorages[1]->Count(), 0) << "both inputs go at once";
    // 0.6 s before the cycle, then 1 s and its extra frame.
    Frames(6);
    // Together with the check three frames later, this brackets the finish: no product six frames
    // after the start was seen, one product by the ninth.
    EXPECT_EQ(table.outputStorage->Count(), 0);
    Frames(3);
    ASSERT_EQ(table.outputStorage->Count(), 1);
    EXPECT_EQ(TypeAt(*table.outputStorage, 0), ItemType::Hamburger);
    EXPECT_EQ(table.outputStorage->Slots()[0]->item->itemLevel, 1) << "the product carries the table's level";
    EXPECT_FALSE(table.isWorking);
}

// Even with level 0's arrays giving it room, a table cooks nothing until its spot is built; the first
// build starts it on what its input already holds.
TEST_F(ProcessingTableTest, AnUnbuiltTableLeavesItsInputAloneUntilItsSpotIsBuilt) {
    ProcessingTable& table = MakeTable({}, 0);
    // MakeTable has already built with 0 as the level 0 capacity, so InitBuild must run again
    // before the storage shows 6.
    table.inputCapacity = {6, 8};
    table.outPutCapacity = {6, 8};
    table.InitBuild();
    ASSERT_EQ(table.inputStorage->maxCapacity, 6);
    table.inputStorage->Store(&NewItem(ItemType::Steak));
    Frames(40);
    EXPECT_FALSE(table.isWorking);
    EXPECT_EQ(table.inputStorage->Count(), 1);
    EXPECT_EQ(table.outputStorage->Count(), 0);

    // The spot's level changes before OnUpgrade runs, so the table finds the spot built when it
    // reacts. Nothing is stored afterwards, which leaves the earlier steak as the only thing that
    // can start it.
    build->buildLevel = 1;
    table.OnUpgrade(1);
    Frames(1);
    EXPECT_TRUE(table.isWorking);
    EXPECT_EQ(table.inputStorage->Count(), 0);
}

TEST_F(ProcessingTableTest, TheMakingSpeedSkillTakesItsShareOfTheBaseFromEachSourceReplacedByName) {
    ProcessingTable& table = MakeTable({});
    // The table was built with another list, so SetProcessingTime has to be called for 10 to
    // become the base.
    table.processingTimes = {10};
    table.SetProcessingTime();
    using Source = ProcessingTable::SkillSource;
    table.OnSkillUpgraded(ProcessingTable::ChefMakingSpeedSkill, Source::SelectSkill, 10);
    table.OnSkillUpgraded(ProcessingTable::ChefMakingSpeedSkill, Source::SelectSkill, 20);
    table.OnSkillUpgraded(ProcessingTable::ChefMakingSpeedSkill, Source::UpgradeTreeSkill, 10);
    table.OnSkillUpgraded(10001, Source::UpgradeTreeSkill, 50);
    // The second SelectSkill value replaces the first, so the shares are 20 and 10 percent: 10 - 2
    // - 1 = 7. Adding up all three would give 6, compounding the two would give 7.2, and counting
    // the 50 of the other skill id would give 2.
    EXPECT_FLOAT_EQ(table.processingTime.FinalValue(), 7);
}

}  // namespace

// The variant that always shows its level models: at load its price label is hidden and the model
// of its level shows, whatever the level's build row says about a choice of looks.
TEST_F(ProcessingTableTest, TheChooseVariantHidesItsPriceLabelAndShowsItsLevelModel) {
    engine::SceneObject& object = engine::SceneObject::Create("ProcessingTable_Choose");
    auto& spot = object.AddComponent<BuildableObject>();
    // Level 2 reads the third entry of each capacity list, hence the 8 expected of the output
    // storage.
    spot.buildLevel = 2;
    auto& table = object.AddComponent<ProcessingTable_Choose>();
    table.inputItemType = ItemType::Steak;
    table.inputStorage.Reset(&engine::SceneObject::Create("Input", &object).AddComponent<ProcessingInputStorage>());
    table.outputItemType = ItemType::Hamburger;
    table.outputStorage.Reset(&engine::SceneObject::Create("Output", &object).AddComponent<ProcessingOutputStorage>());
    table.inputCapacity = {0, 4, 6};
    table.outPutCapacity = {0, 6, 8};
    table.processingTimes = {10, 2, 1};
    table.visiable.Reset(&engine::SceneObject::Create("Table", &object));
    // Hidden beforehand, so that finding it active later proves InitBuild switched it on.
    table.visiable->SetActive(false);
    table.costLabel.Reset(&engine::SceneObject::Create("CostLabel", &object).AddComponent<CostLabel>());
    auto& looks = engine::SceneObject::Create("Looks", &object).AddComponent<ProcessingTableVisiable>();
    // The models are listed from level 1 upwards, so level 2 is objs[1] and objs[0] has to be off.
    for (const char* name : {"Level1", "Level2"}) looks.objs.emplace_back(&engine::SceneObject::Create(name, &looks.Owner()));
    table.InitBuild();
    EXPECT_TRUE(table.visiable->ActiveSelf());
    EXPECT_FALSE(table.costLabel->IsActive);
    EXPECT_FALSE(looks.objs[0]->ActiveSelf());
    EXPECT_TRUE(looks.objs[1]->ActiveSelf());
    EXPECT_EQ(table.outputStorage->maxCapacity, 8);
}
