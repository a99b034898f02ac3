// The hotel variant (data-hotel/ over data/) played from an empty save by
// tests/data/inputs/hotel-first-minutes.txt: guests check in at the reception, their payments lie on its
// cash pile until the player walks over it, the player cleans the first room, and more rooms and the
// housekeeper are built.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/CostLabel.h"
#include "game/simulation/CustomerManager.h"
#include "game/tutorial/TutorialHotelLevel1.h"
#include "game/progression/BuildableObject.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/EatInTable.h"
#include "game/stations/HotelAutoDoor.h"
#include "game/stations/MoneyStock.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

class Hotel : public HeadlessLevel {
protected:
    Hotel() : HeadlessLevel("hotel") {}

    std::unique_ptr<restaurant::Runner> StartHotel(double seconds) {
        return Start(seconds, {"--data-dir", RESTAURANT_SOURCE_DIR "/data-hotel", "--input",
                               RESTAURANT_SOURCE_DIR "/tests/data/inputs/hotel-first-minutes.txt"});
    }
    static BuildableObject* Spot(int id) {
        for (BuildableObject* spot : SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (spot->BuildID == id) return spot;
        return nullptr;
    }
    static Counter_Marvok& Reception() { return Spot(1131)->Owner().GetComponent<Counter_Marvok>(); }
    static GameTutorial::TutorialHotelLevel1* LevelTutorial() {
        return SceneObject::FindObjectOfType<GameTutorial::TutorialHotelLevel1>();
    }
    static int Step() { return LevelTutorial() ? LevelTutorial()->TutorialStep() : -1; }
    static bool LabelShown(int id) { return Spot(id)->costLabel->IsActive; }
    std::unique_ptr<restaurant::Runner> StartHotelTutorial(double seconds) {
        return Start(seconds, {"--data-dir", RESTAURANT_SOURCE_DIR "/data-hotel", "--input",
                               RESTAURANT_SOURCE_DIR "/tests/data/inputs/hotel-tutorial.txt"});
    }
};

TEST_F(Hotel, GuestsPayOntoTheReceptionsPileAndThePlayerRunsTheFirstRooms) {
    auto runner = StartHotel(390);
    ASSERT_TRUE(RunUntil(*runner, 10, LevelStarted));
    EXPECT_EQ(Config::GamePlayConfig().GlobalGameConfig().sceneType, GlobalGameConfig::SceneType::Hotel);
    BuildableObject* first = Spot(1161);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->buildLevel, 1) << "the first room is open from the start";
    auto* room = first->Owner().TryGetComponentInChildren<EatInSystem::EatInTable>(true);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->cleanZones.size(), 3u) << "the bed and two floor spots";

    // Checking guests in while standing at the reception: the wallet does not move, the pile grows.
    ASSERT_TRUE(RunUntil(*runner, 40, [] { return Spot(1131)->buildLevel >= 1; }));
    const double walletAfterBuild = Data::Currency().Cash();
    ASSERT_TRUE(RunUntil(*runner, 50, [] { return Reception().moneyStock->stockAmount >= 24; }))
        << "two guests' payments lie on the pile";
    EXPECT_EQ(Data::Currency().Cash(), walletAfterBuild);
    const double onPile = Reception().moneyStock->stockAmount;
    ASSERT_TRUE(RunUntil(*runner, 65, [] { return Reception().moneyStock->stockAmount == 0; }))
        << "walking over the pile collects it";
    EXPECT_GE(Data::Currency().Cash(), walletAfterBuild + onPile);

    RunUntil(*runner, 390, [] { return false; });
    for (int id : {1131, 1162, 1163, 1121}) EXPECT_GE(Spot(id)->buildLevel, 1) << "spot " << id;
    Json report = Finish(*runner);
    EXPECT_GE(report["customersServed"].get<int>(), 12);
    EXPECT_GT(report["trashSunk"].get<int>(), 0) << "the player took the first room's trash to the sink";
    EXPECT_GT(report["tablesWiped"].get<int>() - report["tablesWipedByStaff"].get<int>(), 0)
        << "the player wiped a room";
    EXPECT_GT(report["tablesWipedByStaff"].get<int>(), 0) << "the housekeeper keeps the rooms";
}

// The hotel's tutorial from an empty save, played by tests/data/inputs/hotel-tutorial.txt (recorded by
// record_tutorial, which walks where the arrow points).
TEST_F(Hotel, TheHotelTutorialIsPlayedToItsEndAndSavedDone) {
    auto runner = StartHotelTutorial(105);
    ASSERT_TRUE(RunUntil(*runner, 10, [] { return Step() > 0 && LevelStarted(); }));
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(CustomerManager::IsPaused()) << "no guests before the reception stands";
    EXPECT_FALSE(LabelShown(1162)) << "the second room waits for its step";
    // The sliding entrance stays shut for the player and opens for the guests.
    HotelAutoDoor& door = SceneObject::Find("SlidingDoor")->GetComponent<HotelAutoDoor>();
    const float shut = door.leftDoor->GetTransform().LocalPosition().x;
    bool doorOpened = false;
    auto watchDoor = [&] {
        doorOpened = doorOpened || door.leftDoor->GetTransform().LocalPosition().x < shut - 1.4f;
        return Step() >= 4;
    };
    ASSERT_TRUE(RunUntil(*runner, 105, watchDoor)) << "stopped at step " << Step();
    EXPECT_FALSE(CustomerManager::IsPaused());
    ASSERT_TRUE(RunUntil(*runner, 105, [&] { return watchDoor() && LevelTutorial()->IsComplete(); }))
        << "stopped at step " << Step();
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialKey_1_HotelLevel1"), 10);
    EXPECT_GE(Spot(1131)->buildLevel, 1);
    EXPECT_GE(Spot(1162)->buildLevel, 1);
    Json report = Finish(*runner);
    EXPECT_TRUE(doorOpened) << "the guests slid the entrance open";
    EXPECT_EQ(report["tutorial"]["name"], "HotelLevel1");
    EXPECT_EQ(report["tutorial"]["done"], true);
}

// Resuming at the reception step: guests come, the reception's label is left to its spot, the second
// room's label waits.
TEST_F(Hotel, ResumingAtTheReceptionStepRestoresWhatTheFirstStepLeft) {
    auto runner = Start(20, {"--data-dir", RESTAURANT_SOURCE_DIR "/data-hotel"});
    PlayerPrefs::SetInt("TutorialKey_1_HotelLevel1", 2);
    ASSERT_TRUE(RunUntil(*runner, 15, [] { return Step() > 0 && LevelStarted(); }));
    PlayerBot(*runner).Wait(2);
    EXPECT_EQ(Step(), 2);
    EXPECT_FALSE(CustomerManager::IsPaused());
    EXPECT_TRUE(LabelShown(1131));
    EXPECT_FALSE(LabelShown(1162));
}

}  // namespace
