// Plays the upgrades-and-world-map road from an empty save with a bot and writes what it pressed as an
// input script that replays the run frame for frame:
//
//   record_upgrades tests/data/inputs/upgrades-and-world-map.txt
//
// The first level's tutorial is the recorded first session's presses; then the bot pays Area1's zone
// (which opens the world map), buys world upgrades at the first restaurant's upgrade station, opens the
// map, and once the second restaurant's stars are in, travels there and buys at its station too.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/Runner.h"
#include "engine/core/SceneObject.h"
#include "game/framework/Data.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/simulation/Player.h"
#include "game/stations/UpgradeTable.h"
#include "game/ui/WorldMapPanel.h"
#include "tests/support/ScriptRecorder.h"

using namespace engine;
using namespace recording;

namespace {

bool Shown(const char* dialog) {
    UIBase* d = Managers::UI().TryGetLoaded(dialog);
    return d && d->IsShow();
}

bool MapUnlocked() { return PlayerPrefs::GetInt(RestaurantSystem::RestaurantManager::MAP_UNLOCK_KEY, 0) == 1; }

// Waits, answering what pops up, until no dialog but the HUD has shown for `quiet` seconds (at most a
// minute).
void Settle(Recorder& r, double quiet) {
    double calmSince = r.GameTime();
    r.Wait(60, [&] {
        for (const char* d : {"InvestorPanel", "NewLevelPanel", "CutCurrentGroundGrassPanel", "CutGrassRVPanel", "TakeOutPanel"})
            if (Shown(d)) calmSince = r.GameTime();
        return r.GameTime() - calmSince >= quiet;
    });
}

Vec3 Station() { return SceneObject::FindObjectOfType<UpgradeTable>()->Owner().GetTransform().Position(); }

// Stands on the station until its panel opens, buys each named button once, a second apart, and
// closes the panel.
void BuyAtStation(Recorder& r, const std::vector<std::string>& buttons) {
    const Vec3 at = Station();
    r.WalkTo(at.x, at.z, 0.3f, 60);
    r.Wait(3, [] { return Shown("UpgradePanel"); });
    r.Wait(1);
    for (const std::string& button : buttons) {
        r.Click(button);
        r.Wait(1);
    }
    r.Click("btn_closeUpgrade");
    r.Wait(1.5);
}

void Road(Recorder& r) {
    r.Comment("the first level's tutorial, pressed as the recorded first session presses it");
    const std::string session = RESTAURANT_SOURCE_DIR "/tests/data/inputs/first-session.txt";
    auto claims = r.onStep;
    r.onStep = nullptr;
    Replay(r, session, 1.0f / 60.0f);
    r.Wait(2);
    r.onStep = claims;

    r.Comment("test shortcut: the wallet topped up for Area1's zone and the upgrades");
    r.CallCash(3000);
    r.Comment("Area1's zone paid: the world map opens");
    const Vec3 zone = LabelOf(1181);
    r.WalkTo(zone.x, zone.z, 0.3f, 60);
    r.Wait(20, [] { return Level(1181) >= 1; });
    r.Wait(5, MapUnlocked);
    r.Comment("Area2's investor, who comes with Area1's zone, speaks his lines and pays");
    r.Wait(30, [] { return Shown("InvestorPanel"); });
    Settle(r, 4);

    r.Comment("the first restaurant's upgrade station: capacity twice, speed once");
    BuyAtStation(r, {"btn_money0", "btn_money0", "btn_money1"});

    r.Comment("the world map opened and closed while the second restaurant is locked");
    r.Click("btn_WorldMap");
    r.Wait(1.5);
    r.Click("btn_CloseWorldMap");
    r.Wait(1);

    r.Comment("test shortcut: the first restaurant's stars that open the second");
    r.Call("stars", 30);
    r.Wait(6, [] { return RestaurantSystem::RestaurantManager::GetRestaurantData(RestaurantSystem::Restaurant::Restaurant2).isUnlock; });
    r.Comment("the star levels that the stars reach are claimed");
    Settle(r, 5);

    r.Comment("the map's badge is lit: the second restaurant's label, then travel");
    r.Click("btn_WorldMap");
    r.Wait(1.5);
    r.Click("btn_Restaurant2");
    r.Wait(1);
    r.Click("btn_GoToRestaurant");
    r.Wait(30, [] { return Data::GlobalData().Level() == 2 && SceneObject::FindObjectOfType<Player>() &&
                          SceneObject::FindObjectOfType<UpgradeTable>(); });
    Settle(r, 4);

    r.Comment("test shortcut: the wallet topped up for the second restaurant's prices");
    r.CallCash(5000);
    r.Comment("the second restaurant's upgrade station, filled with its own prices: capacity once");
    BuyAtStation(r, {"btn_money0"});
    r.Wait(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: record_upgrades OUT\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# Recorded by record_upgrades (tests/scenarios/UpgradesRoadRecorder.cpp) with --seed 1 from an empty save:\n"
           "# the first level's tutorial as the first session plays it, Area1's zone paid (the world map opens), world\n"
           "# upgrades bought at the upgrade station, the map opened, and with the second restaurant's stars in, the\n"
           "# travel there and an upgrade at its station. The calls are marked test shortcuts.\n";
    const std::string save = std::string("/tmp/record-upgrades-") + std::to_string(::getpid());
    std::filesystem::remove_all(save);
    restaurant::Runner runner(
        restaurant::RunOptions::Parse({"--headless", "--seconds", "900", "--seed", "1", "--save-dir", save}));
    runner.Boot();
    Recorder r(runner, out, 1.0f / 60.0f);
    while (!SceneObject::FindObjectOfType<Player>() && r.Step()) {
    }
    r.onStep = [&r] {
        PressInvestorButton(r);
        ClaimDialogs(r);
    };
    Road(r);
    std::filesystem::remove_all(save);
    std::cerr << "record_upgrades: recorded for " << r.GameTime() << " s\n";
    return 0;
}
