// The second restaurant's prep table and detergent house, played from an empty save by
// tests/data/inputs/prep-and-detergent.txt: the player builds them behind the production machine,
// feeds the prep table the line's steaks and takes its burgers to the counter, and keeps the
// cleaner on the detergent the house makes.
#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/progression/BuildableObject.h"
#include "game/stations/BarCleanerRequestHandler.h"
#include "game/stations/Cleaner.h"
#include "game/stations/NeedBubble_Multiple.h"
#include "game/stations/DetergentProductHouse.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/PlayerHands.h"
#include "game/stations/ProcessingInputStorage.h"
#include "game/stations/ProcessingOutputStorage.h"
#include "game/stations/ProcessingTable.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

const char* const kScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/prep-and-detergent.txt";

class PrepAndDetergent : public HeadlessLevel {
protected:
    PrepAndDetergent() : HeadlessLevel("prep-and-detergent") {}

    static BuildableObject* Spot(int id) {
        for (BuildableObject* spot : SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (spot->BuildID == id) return spot;
        return nullptr;
    }
    static bool InSecondLevel() {
        return Application::Current().Scenes().FindLoaded("LEVEL_2") != nullptr && LevelStarted();
    }
};

TEST_F(PrepAndDetergent, TheStationsMakeWhatThePlayerCarriesAndTheirGoodsAreUsedUp) {
    auto runner = Start(340, {"--input", kScript});
    ASSERT_TRUE(RunUntil(*runner, 20, [] { return InSecondLevel(); }));
    ProcessingTable& prep = Spot(2011)->Owner().GetComponent<ProcessingTable>();
    DetergentProductHouse& house = Spot(2012)->Owner().GetComponent<DetergentProductHouse>();
    BarCleanerRequestHandler& supply = *SceneObject::FindObjectOfType<BarCleanerRequestHandler>(true);
    EXPECT_FALSE(prep.IsUnlocked()) << "the prep table waits behind the production machine";
    EXPECT_EQ(prep.inputStorage->maxCapacity, 0) << "an unbuilt prep table has no room for raw goods";
    SceneObject& arrow = *house.aimArrow;
    bool arrowShown = false, arrowHidInHouse = false;
    ASSERT_TRUE(supply.cleaner->needBubble) << "the cleaner carries a need bubble";

    // Counted frame by frame: what reached the inputs, what left them without the player, what the
    // player carried away from the prep table.
    int steaksIn = 0, steaksCooked = 0, burgersCarried = 0, burgersGiven = 0, detergentIn = 0, detergentUsed = 0;
    bool cleanerWorked = false, unbuiltPrepWorked = false, askedForUnhiredCleaner = false;
    double dryWork = 0, longestDryWork = 0;
    int lastSteaks = 0, lastDetergent = 0, lastCarried = 0;
    auto watch = [&] {
        ProcessingInputStorage* input = prep.inputStorage.Get();
        const int steaks = input ? input->Count() : 0;
        const int detergent = house.reciveStorage ? house.reciveStorage->Count() : 0;
        int carried = 0;
        const PlayerHands hands = PlayerHands::Of(ThePlayer());
        for (PlayerCarrier* carrier : {hands.frontCarrier.Get(), hands.backCarrier.Get()})
            if (carrier) carried += carrier->CountOf(ItemType::Hamburger);
        // The player stands at one station at a time: a stack that grows was given to, one that
        // shrinks elsewhere was used by its station.
        (steaks > lastSteaks ? steaksIn : steaksCooked) += std::abs(steaks - lastSteaks);
        (detergent > lastDetergent ? detergentIn : detergentUsed) += std::abs(detergent - lastDetergent);
        burgersCarried += std::max(0, carried - lastCarried);
        burgersGiven += std::max(0, lastCarried - carried);
        lastSteaks = steaks;
        lastDetergent = detergent;
        lastCarried = carried;
        cleanerWorked = cleanerWorked || (supply.CleanerWorking() && Spot(2010)->buildLevel >= 1);
        if (Spot(2011)->buildLevel == 0)
            unbuiltPrepWorked = unbuiltPrepWorked || steaks > 0 || prep.isWorking || prep.WarehouseCount() > 0;
        if (Spot(2010)->buildLevel == 0)
            askedForUnhiredCleaner = askedForUnhiredCleaner || supply.cleaner->needBubble->IsShow();
        // Only the player walking into the house hides the arrow the house shows when asked.
        arrowHidInHouse = arrowHidInHouse || (arrowShown && !arrow.ActiveSelf());
        arrowShown = arrowShown || arrow.ActiveSelf();
        // The gate's check runs each second: a cleaner on an empty supply shelf stops within it.
        const bool dry = Spot(2012)->buildLevel >= 1 && detergent == 0 && supply.CleanerWorking();
        dryWork = dry ? dryWork + engine::Time::DeltaTime() : 0;
        longestDryWork = std::max(longestDryWork, dryWork);
    };
    RunUntil(*runner, 320, [&] {
        watch();
        return false;
    });

    EXPECT_EQ(Spot(2011)->buildLevel, 1);
    EXPECT_EQ(Spot(2012)->buildLevel, 1);
    EXPECT_EQ(Spot(2002)->buildLevel, 0) << "no kitchen: every burger comes off the prep table";
    EXPECT_GE(steaksIn, 6) << "the player fed the prep table the line's steaks";
    EXPECT_GE(steaksCooked, 4) << "the table used them up";
    EXPECT_GE(burgersCarried, 4) << "the player took its burgers";
    EXPECT_GE(burgersGiven, 2) << "and handed them over at the counter";
    EXPECT_GE(detergentIn, 4) << "two deliveries reached the supply shelf";
    EXPECT_GE(detergentUsed, 2) << "the cleaner's supply is used up a unit a minute";
    EXPECT_TRUE(cleanerWorked);
    EXPECT_FALSE(unbuiltPrepWorked) << "nothing reaches or leaves the prep table before its spot is built";
    EXPECT_TRUE(arrowShown) << "the hired cleaner ran dry and asked for detergent";
    EXPECT_TRUE(arrowHidInHouse) << "walking into the house hides its arrow";
    EXPECT_FALSE(askedForUnhiredCleaner) << "no request for detergent before the cleaner is hired";
    EXPECT_LE(longestDryWork, 1.1) << "the cleaner works only on detergent";

    Json report = Finish(*runner);
    EXPECT_GE(report["itemsProduced"].value("Hamburger", 0), 4);
    EXPECT_GE(report["itemsProduced"].value("Detergent", 0), 4);
    EXPECT_GT(report["tablesWipedByStaff"].get<int>(), 0) << "the cleaner on detergent wipes tables";
    EXPECT_GT(report["customersServed"].get<int>(), 0);
}

}  // namespace
