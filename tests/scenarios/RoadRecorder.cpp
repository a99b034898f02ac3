// Plays a road of the first level with a bot that steers by what it sees, and writes what it pressed
// as an input script that replays the run frame for frame (one seed, one script, the same run).
//
//   record_road kitchen-road tests/data/inputs/kitchen-road.txt
//
// Each press is stamped half a frame after the frame it follows and applied, as the replay applies it,
// at the start of the next frame; directions are written with four decimals and used as read back.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "tests/support/ScriptRecorder.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Joystick.h"
#include "engine/render/UiPointer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "game/areaclean/IOriginalCleanArea.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/progression/BuildableObject.h"
#include "game/simulation/Player.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/stations/PlayerCarrier.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/InvestorPanel.h"
#include "game/ui/NewLevelPanel.h"
#include "game/ui/TakeOutPanel.h"

using namespace engine;

namespace {

using namespace recording;

bool GrassNeedsCutting() {
    const InLoopGrassManager* grass = InLoopGrassManager::Instance();
    return grass && grass->grassNeedCut;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: record_road kitchen-road OUT\n";
        return 2;
    }
    const std::string road = argv[1];
    std::ofstream out(argv[2]);
    const std::string save = std::string("/tmp/record-road-") + std::to_string(::getpid());
    std::filesystem::remove_all(save);
    const double seconds = 1200;
    restaurant::Runner runner(restaurant::RunOptions::Parse(
        {"--headless", "--seconds", std::to_string(seconds), "--seed", "1", "--save-dir", save}));
    runner.Boot();
    Tutorial::SetLevelTutorialEnabled(false);
    Recorder r(runner, out, 1.0f / 60.0f);
    while (!SceneObject::FindObjectOfType<Player>() && r.Step()) {
    }
    if (road != "kitchen-road") {
        std::cerr << "record_road: no road named " << road << "\n";
        return 2;
    }
    r.Comment("Recorded by record_road (tests/scenarios/RoadRecorder.cpp) with --seed 1 from an empty save, twenty");
    r.Comment("minutes of the first level: the counter, tables 1161 and 1163, the kitchen and the production");
    r.Comment("machine together (the stars ask for them before the counter's cashier), the cashier; Area1's");
    r.Comment("investor (his dialog tapped through) and its lawn mown by walking; tables 1165 and 1167 (a");
    r.Comment("video); the cleaner home and the take-away table. Raw goods go by hand from the machine to the");
    r.Comment("kitchen and food to the tables; floor grass is mown with the hand mower whenever it refuses seats.");
    r.Comment("The level's tutorial is off: the road builds in its own order.");
    out << "0.0 call tutorial 0\n";
    r.onStep = [&r] {
        PressInvestorButton(r);
        ClaimDialogs(r);
    };
    r.Wait(std::max(0.0, 8.0 - r.GameTime()));
    r.Comment("the starting cash builds the counter and the first table");
    r.CallCash(120);
    Player& player = *SceneObject::FindObjectOfType<Player>();
    auto carrying = [&player] { return !player.FrontCarrier->IsEmpty() || !player.backCarrier->IsEmpty(); };
    auto build = [&](int id, int level) {
        const Vec3 at = LabelOf(id);
        r.WalkTo(at.x, at.z, 0.3f, 40);
        r.Wait(20, [&] { return Level(id) >= level; });
    };
    auto affordable = [&](int id, int level) {
        BuildableObject* spot = Spot(id);
        return spot && spot->buildLevel == level - 1 && spot->costLabel && spot->costLabel->Owner().ActiveInHierarchy() &&
               (spot->IsRvBuild() || Data::Currency().Cash() >= spot->cost);
    };
    // The take-away customer waits for its order only a minute: it comes before anything else.
    bool serveTakeAway = false;
    auto takeAwayWaiting = [] {
        for (TakeOutCustomer* c : SceneObject::FindObjectsOfType<TakeOutCustomer>())
            if (c->canReceiveFood) return true;
        return false;
    };
    auto interrupted = [&] { return serveTakeAway && takeAwayWaiting(); };
    // Floor grass that refuses seats: the mowing bot's home hands over the hand mower; rows cut it.
    auto mowFloors = [&] {
        if (!GrassNeedsCutting()) return;
        r.Comment("the floor grass refuses seats: the hand mower from the bot's home, rows over the floors");
        r.WalkTo(13, -6, 0.5f);
        r.Wait(3, [] { return InLoopGrassManager::Instance()->isManuallyCutGrass; });
        Sweep(r, -13.5f, 13.5f, -9, 13, 2, [] { return !GrassNeedsCutting(); });
        if (Level(1181) >= 1) Sweep(r, -13.5f, 13.5f, 15.5f, 24.5f, 2, [] { return !GrassNeedsCutting(); });
    };
    const int tables[] = {1161, 1165, 1163, 1167};
    // A round of the road: cash at the counter until it has its cashier, clear every built table,
    // sink what was picked up.
    auto round = [&] {
        mowFloors();
        if (Level(1131) < 2) {
            r.WalkTo(0, 6);
            r.Wait(10);
        }
        for (int id : tables) {
            if (Level(id) < 1) continue;
            const Vec3 at = Spot(id)->Owner().GetTransform().Position();
            r.WalkTo(at.x, at.z, 0.4f);
            r.Wait(3);
        }
        if (carrying()) {
            r.WalkTo(12, 6);
            r.Wait(1.5);
        }
    };
    // Raw goods from the machine to the kitchen, food to the tables.
    auto feed = [&] {
        mowFloors();
        r.WalkTo(-5.2f, 13);
        r.Wait(3);
        r.WalkTo(-10.2f, 9.9f);
        r.Wait(2);
        r.WalkTo(-10.2f, 8.1f);
        r.Wait(2);
        r.WalkTo(-8, 7.4f);
        r.Wait(3, [&] { return !player.FrontCarrier->IsEmpty(); });
        for (int id : tables) {
            if (Level(id) < 1 || interrupted()) continue;
            const Vec3 at = Spot(id)->Owner().GetTransform().Position();
            r.WalkTo(at.x, at.z, 0.4f);
            r.Wait(2);
        }
        if (carrying()) {
            r.WalkTo(12, 6);
            r.Wait(1.5);
        }
    };
    struct Goal {
        int id, level;
        const char* what;
    };
    const Goal goals[] = {{1131, 1, "the counter"},
                          {1161, 1, "table 1161"},
                          {1163, 1, "table 1163"},
                          {1153, 1, "the kitchen"},
                          {1154, 1, "the production machine"},
                          {1131, 2, "the counter's cashier"},
                          {1181, 1, "Area1's investor spot"},
                          {1165, 1, "table 1165"},
                          {1167, 1, "table 1167, paid by a video"},
                          {1121, 1, "the cleaner home"},
                          {1171, 1, "the take-away table"}};
    for (const Goal& goal : goals) {
        bool commented = false;
        while (Level(goal.id) < goal.level && !r.Over()) {
            // The kitchen brings table-order customers: it waits until the machine that feeds it can be
            // paid right after.
            const bool withMachine = goal.id != 1153 || Data::Currency().Cash() >= Spot(1153)->cost + Spot(1154)->cost;
            if (affordable(goal.id, goal.level) && withMachine) {
                r.Comment(goal.what);
                build(goal.id, goal.level);
                continue;
            }
            if (!commented) r.Comment(std::string("rounds until ") + goal.what + " can be paid");
            commented = true;
            if (Level(1153) >= 1 && Level(1154) >= 1) feed();
            else round();
        }
        if (goal.id == 1181 && !r.Over()) {
            r.Comment("mowing Area1's lawn opens its tables");
            IOriginalCleanArea* lawn = OriginalAreaCleanManager::Instance()->GetArea(Area::Area1);
            for (int pass = 0; pass < 3 && !lawn->IsClean() && !r.Over(); ++pass)
                Sweep(r, -13.5f, 13.5f, 15.5f, 24.5f, 2, [&] { return lawn->IsClean(); });
            r.Wait(3);
        }
    }
    r.Comment("the staff serve and wipe; the player brings raw goods and serves the take-away customer");
    serveTakeAway = true;
    while (!r.Over()) {
        if (takeAwayWaiting()) {
            // Take-away: an armful from the table's stack to the waiting customer.
            r.WalkTo(13, -3.5f);
            r.Wait(1.5);
            r.WalkTo(13, -6);
            r.Wait(1);
            continue;
        }
        feed();
    }
    std::filesystem::remove_all(save);
    std::cerr << "record_road: " << road << " recorded for " << r.GameTime() << " s\n";
    return 0;
}
