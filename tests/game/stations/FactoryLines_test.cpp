/*
 * Builds belts, converters, storages and machines as scene objects and advances the world in fixed
 * steps, so that each expected time becomes a count of frames. The first tests cover a single
 * belt: spacing, order of delivery and pausing. Later ones join the parts into a chain, where
 * spawned goods fill a buffer, cross an input belt into a converter and leave on an output belt.
 * They check that a full output storage halts that chain and that a withdrawal restarts it.
 */
#include <string>

#include "engine/core/Time.h"
#include "game/progression/BuildableObject.h"
#include "game/stations/ItemConverter.h"
#include "game/stations/ItemConveyor.h"
#include "game/stations/ItemSpawner.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/ProductionHouse.h"
#include "game/stations/ProductionMachine.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

// One eighth of a second is exact in binary floating point, so eight frames add up to exactly 1 s.
// Checks that sit right on an interval, such as 7 frames against 8, depend on this.
constexpr float Dt = 0.125f;

class FactoryLinesTest : public StationsTest {
protected:
    // The end point lies 4 units along z from the belt object, so an item half way through its
    // transport is expected near z = 2. Both points are children of the belt object, so the end
    // position is local to it.
    ItemConveyor& MakeBelt(const std::string& name, float minInterval) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        auto& belt = object.AddComponent<ItemConveyor>();
        belt.minInterval = minInterval;
        belt.startPoint.Reset(&engine::SceneObject::Create("Start", &object));
        engine::SceneObject& end = engine::SceneObject::Create("End", &object);
        end.GetTransform().SetLocalPosition({0, 0, 4});
        belt.endPoint.Reset(&end);
        return belt;
    }
    Item& NewItemOf(ItemType type) { return *NewItem(type).TryGetComponent<Item>(); }
    // Frames until the belt has an item to hand out; the belt time then.
    float RunUntilReached(ItemConveyor& belt, int limit = 200) {
        // The limit turns a belt that never delivers into a failed check after 200 frames (25 s)
        // instead of an endless loop.
        for (int i = 0; i < limit && !belt.CanOutputItem(); ++i) Frames(1, Dt);
        return belt.BeltTime();
    }
    // The machine test passes capacity 0 here, and the capacity of its input buffer then comes
    // from the machine's own list on upgrade.
    NormalStorage& MakeStorage(const std::string& name, ItemType type, int capacity) {
        auto& storage = engine::SceneObject::Create(name).AddComponent<NormalStorage>();
        storage.Init(type, capacity);
        return storage;
    }
};

TEST_F(FactoryLinesTest, ABeltSpacesItsItemsAndHandsThemOutFirstInFirstOut) {
    ItemConveyor& belt = MakeBelt("Belt", 1);
    Frames(1, Dt);
    Item& first = NewItemOf(ItemType::Steak);
    Item& second = NewItemOf(ItemType::Steak);
    // Taken before the hand-over, as the zero point for the transport time measured below.
    const float handOver = belt.BeltTime();
    ASSERT_TRUE(belt.CanAcceptItem());
    belt.AcceptItem(&first);
    // 7 x 0.125 = 0.875 s is still under the 1 s interval; the next frame reaches exactly 1 s and
    // the belt opens again.
    Frames(7, Dt);
    EXPECT_FALSE(belt.CanAcceptItem()) << "less than minInterval after the last item";
    Frames(1, Dt);
    ASSERT_TRUE(belt.CanAcceptItem());
    belt.AcceptItem(&second);

    EXPECT_NEAR(RunUntilReached(belt) - handOver, 2.f, Dt) << "the transport takes twice minInterval";
    EXPECT_EQ(belt.OutputItem(), &first);
    // The second item got on 1 s after the first, so it is still under way when the first comes
    // off.
    EXPECT_FALSE(belt.CanOutputItem());
    RunUntilReached(belt);
    EXPECT_EQ(belt.OutputItem(), &second);
    EXPECT_EQ(belt.OutputItem(), nullptr);
}

TEST_F(FactoryLinesTest, APausedBeltKeepsItsItemsWhereTheyStoppedAndDeliversThemLater) {
    ItemConveyor& belt = MakeBelt("Belt", 1);
    Frames(1, Dt);
    Item& item = NewItemOf(ItemType::Steak);
    // Engine time runs on through a pause, so the total at the end must hold all three parts: 1 s
    // of travel, 5 s paused and 1 s of travel, 7 s in all.
    const double handOver = engine::Time::TimeSinceStart();
    belt.AcceptItem(&item);
    Frames(8, Dt);  // 1 s: half way
    belt.PauseConveyor();
    const engine::Vec3 stopped = item.GetTransform().Position();
    EXPECT_FALSE(belt.CanAcceptItem());
    Frames(40, Dt);  // 5 s
    EXPECT_EQ(item.GetTransform().Position(), stopped);
    // With 4 units covered in 2 s, a frame moves the item 0.25, so a tolerance of 0.2 is tighter
    // than one frame of travel.
    EXPECT_NEAR(stopped.z, 2.f, 0.2f);
    belt.ResumeConveyor();
    for (int i = 0; i < 200 && !belt.CanOutputItem(); ++i) Frames(1, Dt);
    EXPECT_NEAR(engine::Time::TimeSinceStart() - handOver, 7.0, Dt);
    EXPECT_EQ(belt.OutputItem(), &item);
}

TEST_F(FactoryLinesTest, AConverterOffersOutputOnlyWhenARealItemComesOutAndABeltIgnoresAnEmptyOne) {
    auto& spawner = engine::SceneObject::Create("Spawner").AddComponent<ItemSpawner>();
    spawner.spawnItemType = ItemType::Steak;
    auto& converter = engine::SceneObject::Create("Converter").AddComponent<ItemConverter>();
    converter.outputSpawner.Reset(&spawner);
    // One accepted input pays for three outputs, so the loop below succeeds three times and a
    // fourth item is refused.
    converter.inputItemPerConvertCount = 3;

    EXPECT_FALSE(converter.CanOutputItem());
    EXPECT_EQ(converter.OutputItem(), nullptr);
    converter.AcceptItem(&NewItemOf(ItemType::BeefLeg));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(converter.CanOutputItem());
        Item* out = converter.OutputItem();
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->itemType, ItemType::Steak);
    }
    EXPECT_FALSE(converter.CanOutputItem());

    // The paid outputs are used up at this point, so an item can only come out because counting is
    // switched off.
    converter.needOutputItemCount = false;
    ASSERT_TRUE(converter.CanOutputItem());
    EXPECT_NE(converter.OutputItem(), nullptr) << "a free converter still makes a real item";
    converter.outputSpawner.Reset();
    EXPECT_FALSE(converter.CanOutputItem()) << "without a spawner nothing can come out";

    ItemConveyor& belt = MakeBelt("Belt", 1);
    Frames(1, Dt);
    // A real item would close the belt for 1 s. The null one must neither take up that interval
    // nor arrive later: 40 frames are 5 s, well past the 2 s transport.
    belt.AcceptItem(nullptr);
    EXPECT_TRUE(belt.CanAcceptItem());
    Frames(40, Dt);
    EXPECT_FALSE(belt.CanOutputItem());
}

TEST_F(FactoryLinesTest, AFullOutputStopsTheOutputBeltAndEveryInputBeltInTheSameFrameWhileBuffersFillOn) {
    engine::SceneObject& object = engine::SceneObject::Create("Machine");
    auto& build = object.AddComponent<BuildableObject>();
    auto& machine = object.AddComponent<ProductionMachine>();
    auto& spawner = engine::SceneObject::Create("Spawner", &object).AddComponent<ItemSpawner>();
    spawner.spawnItemType = ItemType::BeefLeg;
    auto& outSpawner = engine::SceneObject::Create("OutSpawner", &object).AddComponent<ItemSpawner>();
    outSpawner.spawnItemType = ItemType::Steak;
    auto& converter = engine::SceneObject::Create("Converter", &object).AddComponent<ItemConverter>();
    converter.outputSpawner.Reset(&outSpawner);
    converter.inputItemPerConvertCount = 2;
    NormalStorage& buffer = MakeStorage("Buffer", ItemType::NULL_, 0);
    NormalStorage& output = MakeStorage("Output", ItemType::NULL_, 0);

    // push_back copies this struct into the machine's list, so its fields have to be filled in
    // before that call.
    ProcessLine::InputLine line;
    line.itemSpawner.Reset(&spawner);
    line.itemSpawnerInterval = 0.2f;
    line.convey.Reset(&MakeBelt("InBelt", 1));
    line.storage.Reset(&buffer);
    // The same converter ends the input line and starts the output line, which is how the two
    // sides of the machine meet.
    line.itemConverter.Reset(&converter);
    machine.inputLineList.push_back(line);
    machine.inputStorageList.emplace_back(&buffer);
    machine.inputItemType = ItemType::BeefLeg;
    // The lists are indexed by build level: entry 0 is for level 0, and the upgrade to level 1
    // picks interval 0.5 and capacity 3.
    machine.inputConveyMinIntervals = {1, 0.5f};
    machine.inputStorageCapacitys = {0, 3};
    machine.itemConverter.Reset(&converter);
    machine.outputItemType = ItemType::Steak;
    machine.outputStorageMaxCapacity = 3;
    machine.outputStorage.Reset(&output);
    machine.outPutLine.convey.Reset(&MakeBelt("OutBelt", 1));
    machine.outPutLine.storage.Reset(&output);
    machine.outPutLine.itemConverter.Reset(&converter);
    machine.outputConveyMinIntervals = {1, 0.25f};
    machine.InitBuild();
    // 2.5 s is more than twelve spawn intervals of 0.2 s, so a machine that ran at level 0 would
    // show up in the buffer.
    Frames(20, Dt);
    EXPECT_EQ(buffer.Count(), 0) << "nothing runs at build level 0";

    build.buildLevel = 1;
    machine.OnUpgrade(1);
    EXPECT_FLOAT_EQ(machine.inputLineList[0].convey->minInterval, 0.5f);
    EXPECT_EQ(buffer.maxCapacity, 3);
    int frames = 0;
    // No frame is run between the one that fills the output and the checks after the loop, so the
    // pause has to take effect in that very frame.
    while (!output.IsFull() && frames < 400) {
        Frames(1, Dt);
        ++frames;
        if (!output.IsFull()) {
            EXPECT_FALSE(machine.outPutLine.IsPause());
        }
    }
    ASSERT_TRUE(output.IsFull());
    EXPECT_TRUE(machine.outPutLine.IsPause());
    EXPECT_TRUE(machine.outPutLine.convey->isPaused);
    EXPECT_TRUE(machine.inputLineList[0].IsPause());
    EXPECT_TRUE(machine.inputLineList[0].convey->isPaused);
    Frames(40, Dt);
    EXPECT_TRUE(buffer.IsFull()) << "spawning into the buffer goes on";
    EXPECT_EQ(output.Count(), 3);

    // Taking one item out leaves 2 of 3, and a single frame must be enough to restart both sides.
    Managers::Resource().Destory(*output.Withdraw());
    Frames(1, Dt);
    EXPECT_FALSE(machine.outPutLine.IsPause());
    EXPECT_FALSE(machine.inputLineList[0].convey->isPaused);
}

TEST_F(FactoryLinesTest, AProductionHouseMakesAnItemOnItsFirstFrameAndEveryIntervalWhileUnlockedBuiltAndNotFull) {
    engine::SceneObject& object = engine::SceneObject::Create("House");
    auto& build = object.AddComponent<BuildableObject>();
    auto& house = object.AddComponent<ProductionHouse>();
    house.itemType = ItemType::Steak;
    house.storage.Reset(&MakeStorage("Storage", ItemType::NULL_, 3));
    house.InitBuild();
    build.buildLevel = 1;
    // The house is already built and has room, so the lock alone explains the empty storage.
    Frames(4, Dt);
    EXPECT_EQ(house.storage->Count(), 0) << "a locked house makes nothing";
    house.SetUnlock(true);
    Frames(1, Dt);
    EXPECT_EQ(house.storage->Count(), 1) << "the first item comes on the first frame";
    // 15 frames are 1.875 s, just short of the interval; the single frame after them completes 2
    // s.
    Frames(15, Dt);
    EXPECT_EQ(house.storage->Count(), 1);
    Frames(1, Dt);
    EXPECT_EQ(house.storage->Count(), 2) << "then one every 2 s";
    // 8 s would allow four more items, but there is room for just one.
    Frames(64, Dt);
    EXPECT_EQ(house.storage->Count(), 3) << "until the storage is full";
}

}  // namespace
