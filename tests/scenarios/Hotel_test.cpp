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
#include "game/progression/BuildableObject.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/EatInTable.h"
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

}  // namespace
