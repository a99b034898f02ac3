/*
 * Tests the supply of detergent that keeps a cleaner at work. The house stores delivered units in
 * one storage and cooks new ones into another, with capacities read by build level. The request
 * handler ties the house to a cleaner: at intervals it checks the receive storage, uses units up,
 * stops the cleaner when none are left and, a second later, shows the bubble and the arrow. A new
 * delivery lets work start again. The tests step time in frames of 0.25 s, so the frame counts
 * decide which check falls inside each wait.
 */
#include <memory>
#include <string>

#include "game/progression/BuildableObject.h"
#include "game/stations/BarCleanerRequestHandler.h"
#include "game/stations/Cleaner.h"
#include "game/stations/DetergentProductHouse.h"
#include "game/stations/NeedBubble_Multiple.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

// The house is put together in code, with both storages under it and its unlock as the last step.
class DetergentTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        config = std::make_shared<StorageConfig>();
        config->Capacity = 4;
        // Place i lies at x = i, so the position of an item tells which place it took.
        for (int i = 0; i < 4; ++i) config->offsets.push_back({{static_cast<float>(i), 0, 0}, engine::Quat::Identity()});
        engine::SceneObject& object = engine::SceneObject::Create("DetergentHouse");
        build = &object.AddComponent<BuildableObject>();
        house = &object.AddComponent<DetergentProductHouse>();
        house->productStorage.Reset(&engine::SceneObject::Create("Product", &object).AddComponent<DetergentProductStorage>());
        house->reciveStorage.Reset(&engine::SceneObject::Create("Receive", &object).AddComponent<DetergentProductStorage>());
        house->productStorageConfig = config;
        house->reciveConfig = config;
        // Level 1 reads the first entry and level 2 the second. Higher levels stay on the last, so
        // level 7 also gives 4.
        house->capacitys = {2, 4};
        house->processingTimes = {5};
        for (int i = 0; i < 4; ++i) house->HaloObjs.emplace_back(&engine::SceneObject::Create("Halo", &object));
        house->aimArrow.Reset(&engine::SceneObject::Create("Arrow", &object));
        // Hidden at the start so that a test can tell when the handler turns it on.
        house->aimArrow->SetActive(false);
        house->SetUnlock(true);
    }
    void Built(int level) {
        // The level is on the build component before the upgrade call, as it would be after a real
        // purchase.
        build->buildLevel = level;
        house->OnUpgrade(level);
    }
    void Deliver(int count) {
        for (int i = 0; i < count; ++i) house->reciveStorage->Store(&NewItem(ItemType::Detergent));
    }
    // The handler of a cleaner that its home has hired (working) or not yet.
    BarCleanerRequestHandler& Handler(float interval, bool hired = true) {
        engine::SceneObject& staff = engine::SceneObject::Create("Cleaner");
        auto& cleaner = staff.AddComponent<EatInSystem::Cleaner>();
        engine::SceneObject& bubbleObject = engine::SceneObject::Create("Bubble", &staff);
        cleaner.needBubble.Reset(&bubbleObject.AddComponent<NeedBubble_Multiple>());
        auto& handler = engine::SceneObject::Create("Handler").AddComponent<BarCleanerRequestHandler>();
        handler.productHouse.Reset(house);
        handler.cleaner.Reset(&cleaner);
        handler.consumeItemInterval = interval;
        // Starting the cleaner here stands in for its home, which these tests do not build.
        if (hired) cleaner.StartWorking();
        return handler;
    }

    std::shared_ptr<StorageConfig> config;
    BuildableObject* build = nullptr;
    DetergentProductHouse* house = nullptr;
};

TEST_F(DetergentTest, AnUpgradeKeepsTheStoredDetergentInItsPlacesAndShowsAMarkerPerPlace) {
    Built(1);
    EXPECT_EQ(house->reciveStorage->maxCapacity, 2) << "level 1 reads the first capacity";
    Deliver(2);
    EXPECT_TRUE(house->reciveStorage->IsFull());
    Built(2);
    DetergentProductStorage& receive = *house->reciveStorage;
    EXPECT_EQ(receive.maxCapacity, 4);
    ASSERT_EQ(receive.Slots().size(), 4u);
    // Growing from 2 to 4 places must leave the stored units in places 0 and 1 and add empty ones
    // behind them.
    EXPECT_TRUE(receive.Slots()[0]->item && receive.Slots()[1]->item);
    EXPECT_FALSE(receive.Slots()[2]->item);
    EXPECT_EQ(receive.Slots()[1]->item->GetTransform().LocalPosition().x, 1);
    for (const auto& halo : house->HaloObjs) EXPECT_TRUE(halo->ActiveSelf());
    Built(7);
    EXPECT_EQ(receive.maxCapacity, 4) << "levels past the array read its last entry";
}

TEST_F(DetergentTest, OneUnitIsUsedUpPerIntervalAndNoneWhileSupplyIsShort) {
    Built(1);
    Deliver(2);
    BarCleanerRequestHandler& handler = Handler(5);
    // Supply is checked every 1.25 s at these frames; a unit goes at the first check past 5 s.
    Frames(24, 0.25f);
    // 24 frames are 6 s. The check at 5 s is not past the interval, and the next one comes at 6.25
    // s.
    EXPECT_EQ(house->reciveStorage->Count(), 2) << "no check has passed the interval yet";
    Frames(2, 0.25f);
    EXPECT_EQ(house->reciveStorage->Count(), 1);
    // The wait restarts at 6.25 s, so the next unit is due after 11.25 s. The check at that moment
    // is not past it, and the one at 12.5 s takes the unit.
    Frames(25, 0.25f);
    EXPECT_EQ(house->reciveStorage->Count(), 0);
    Frames(5, 0.25f);
    EXPECT_FALSE(handler.CleanerWorking()) << "an empty receive storage stops the cleaner";
    Frames(21, 0.25f);  // 19 s: the unit due at the check of 18.75 s found nothing and was skipped
    Deliver(2);
    Frames(19, 0.25f);
    EXPECT_TRUE(handler.CleanerWorking());
    // Counted from the skip at 18.75 s, the next unit is due after 23.75 s and goes at the check
    // of 25 s. The delivery therefore does not lose a unit at once.
    EXPECT_EQ(house->reciveStorage->Count(), 2) << "the interval started again at the skip";
    Frames(5, 0.25f);
    EXPECT_EQ(house->reciveStorage->Count(), 1);
}

TEST_F(DetergentTest, RunningOutStopsTheCleanerAndASecondLaterAsksForDetergent) {
    Built(1);
    Deliver(1);
    BarCleanerRequestHandler& handler = Handler(3);
    // 2.5 s have passed, still short of the 3 s interval. Five more frames reach the check at 3.75
    // s.
    Frames(10, 0.25f);
    EXPECT_TRUE(handler.CleanerWorking());
    Frames(5, 0.25f);  // the unit goes at the first check past 3 s
    EXPECT_EQ(house->reciveStorage->Count(), 0);
    // The check that uses the last unit does not stop the cleaner; the next one finds the storage
    // empty and does.
    EXPECT_TRUE(handler.CleanerWorking());
    Frames(5, 0.25f);  // the next check
    EXPECT_FALSE(handler.CleanerWorking());
    EXPECT_FALSE(house->aimArrow->ActiveSelf());
    // Four frames are the one second between stopping and asking.
    Frames(4, 0.25f);
    EXPECT_TRUE(house->aimArrow->ActiveSelf()) << "without a camera the arrow shows at once";
    EXPECT_TRUE(handler.cleaner->needBubble->Owner().ActiveSelf());
}

// The gate reads the cleaner itself: a cleaner not yet hired is left alone (no bubble, no shots for a
// hidden cleaner), and one hired onto an empty shelf is stopped at the next check and asks.
TEST_F(DetergentTest, ACleanerHiredAfterTheShelfRanEmptyIsStoppedAndAsksForDetergent) {
    Built(1);
    // An interval of 500 s keeps consumption out of this test, so the delivered unit is still
    // there when work resumes.
    BarCleanerRequestHandler& handler = Handler(500, false);
    EatInSystem::Cleaner& cleaner = *handler.cleaner;
    // 3 s cover two checks, at 1.25 s and 2.5 s, and neither may act on a cleaner that is not
    // hired.
    Frames(12, 0.25f);
    EXPECT_FALSE(cleaner.IsProgressing());
    EXPECT_FALSE(cleaner.needBubble->IsShow()) << "nobody to ask for yet";
    EXPECT_FALSE(house->aimArrow->ActiveSelf());

    cleaner.StartWorking();  // as the home does when it is built
    Frames(5, 0.25f);
    EXPECT_FALSE(cleaner.IsProgressing()) << "no detergent: the hired cleaner does not work";
    Frames(5, 0.25f);
    EXPECT_TRUE(cleaner.needBubble->IsShow());
    EXPECT_TRUE(house->aimArrow->ActiveSelf());

    Deliver(1);
    Frames(5, 0.25f);
    EXPECT_TRUE(cleaner.IsProgressing()) << "a delivery starts it";
    EXPECT_FALSE(cleaner.needBubble->IsShow());
}

TEST_F(DetergentTest, TheHouseCooksDetergentIntoItsProductStorageUntilFull) {
    house->processingTimes = {0, 0.5f};
    Built(1);
    Frames(30, 0.25f);
    // 7.5 s pass, and cooking has to stop at the level 1 capacity of 2.
    EXPECT_EQ(house->productStorage->Count(), 2);
    EXPECT_TRUE(house->productStorage->IsFull());
}

}  // namespace
