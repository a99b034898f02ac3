// The world upgrades and the world map, played from an empty save by
// tests/data/inputs/upgrades-and-world-map.txt: after the first level's tutorial the player pays Area1's
// zone (the world map opens), buys upgrades at the first restaurant's station, and once the second
// restaurant's stars are in travels there on the map and buys at its station. A restart on that save
// reports the same progression and stats.
#include <string>

#include "engine/core/SceneObject.h"
#include "game/framework/Data.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/WorldDataModel.h"
#include "game/simulation/Player.h"
#include "game/stations/PlayerCarrier.h"
#include "tests/support/HeadlessLevel.h"

namespace {

const char* const kScript = RESTAURANT_SOURCE_DIR "/tests/data/inputs/upgrades-and-world-map.txt";

class UpgradesAndWorldMap : public HeadlessLevel {
protected:
    UpgradesAndWorldMap() : HeadlessLevel("upgrades-and-world-map") {}

    static bool DotShown() {
        engine::SceneObject* button = engine::SceneObject::Find("btn_WorldMap");
        engine::SceneObject* dot = button ? button->FindChild("Reddot") : nullptr;
        return dot && dot->ActiveInHierarchy();
    }
    static bool MapOpenedOnce() { return engine::SceneObject::Find("WorldMapPanel") != nullptr; }
};

}  // namespace

TEST_F(UpgradesAndWorldMap, BoughtUpgradesAndTheTravelOutliveARestartAndSetTheStats) {
    engine::Json played;
    {
        auto runner = Start(470, {"--input", kScript});
        // The second restaurant unlocked after the map was first opened: the HUD's map button shows its
        // badge until the map is opened again.
        ASSERT_TRUE(RunUntil(*runner, 446, [] { return Data::GlobalData().Level() == 1 && DotShown() && MapOpenedOnce(); }));
        played = Finish(*runner);
    }
    ASSERT_TRUE(played.contains("progression")) << played.dump();
    const engine::Json& progression = played["progression"];
    // Capacity twice in the first restaurant and once in the second, speed once.
    EXPECT_EQ(progression["upgrades"]["Capacity"], 4);
    EXPECT_EQ(progression["upgrades"]["MoveSpeed"], 2);
    EXPECT_EQ(progression["upgrades"]["GlobalCashMul"], 1);
    EXPECT_EQ(progression["travels"], 1);
    // The second restaurant's capacity value at level 4 on its base 5, and speed 3 with its 0.25.
    EXPECT_EQ(progression["capacity"], 8);
    EXPECT_FLOAT_EQ(progression["speed"].get<float>(), 3.25f);

    auto again = Start(12);
    ASSERT_TRUE(RunUntil(*again, 20, LevelStarted));
    HeadlessLevel::RunFor(*again, 5);
    EXPECT_EQ(Data::GlobalData().Level(), 2) << "the restart loads the restaurant travelled to";
    Player& player = ThePlayer();
    EXPECT_EQ(player.playerCapacity.FinalValue(), 8) << "the stored levels are applied again at the start";
    EXPECT_EQ(player.FrontCarrier->maxCapacity, 8) << "and reach the carrier";
    EXPECT_FLOAT_EQ(player.moveSpeed.FinalValue(), 3.25f);
    const engine::Json restarted = Finish(*again);
    EXPECT_EQ(restarted["progression"], progression) << "the same progression after a restart";
}
