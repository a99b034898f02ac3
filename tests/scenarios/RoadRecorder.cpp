// Plays a road of the first level with a bot that steers by what it sees, and writes what it pressed
// as an input script that replays the run frame for frame (one seed, one script, the same run).
//
//   record_road kitchen-road tests/data/inputs/kitchen-road.txt
//   (or first-session, clear-zones, whole-road, build-counter)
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

#include "game/areaclean/PoolTrashArea.h"
#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Joystick.h"
#include "engine/ui/EventSystem.h"
#include "game/areaclean/IOriginalCleanArea.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/ZoneStats.h"
#include "game/framework/CameraController.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/Investor.h"
#include "game/progression/InvestorZone.h"
#include "game/simulation/Player.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/stations/PlayerCarrier.h"
#include "game/tutorial/Tutorial.h"
#include "tests/support/ScriptRecorder.h"
#include "tests/support/TutorialPlayer.h"
#include "game/ui/InvestorPanel.h"
#include "game/ui/NewLevelPanel.h"
#include "game/ui/RVItemPanel.h"
#include "game/ui/TakeOutPanel.h"

using namespace engine;

namespace {

using namespace recording;

// The grass tutorial played to its end as it guides, each step marked in the script.
void PlayTutorial(Recorder& r) {
    int step = -1;
    while (!tutorial_player::Done() && !r.Over()) {
        if (tutorial_player::Step() != step) {
            step = tutorial_player::Step();
            r.Comment("tutorial step " + std::to_string(step));
        }
        tutorial_player::PlayOnce(r);
    }
    r.Comment("the tutorial is done");
}

// The first level's grass tutorial from an empty save, played as it guides: no calls, only moves and
// presses of what the game shows.
void FirstSession(Recorder& r) {
    r.Comment("Recorded by record_road (tests/scenarios/RoadRecorder.cpp) with --seed 1 from an empty save: the");
    r.Comment("first level's grass tutorial played to its end by a player who mows the start area's lawn, walks");
    r.Comment("where the ground arrow points, mows Area1 when its wall comes down, and in between checks out at");
    r.Comment("the counter, clears the tables and mows floor grass that refuses seats. Level-up and investor");
    r.Comment("dialogs are claimed by their buttons. No calls: the starting cash comes from the tutorial's burst.");
    PlayTutorial(r);
    r.Wait(5);
}

// The zones road: tests/data/inputs/clear-zones.txt as it stands up to its yard's last bags, then the
// bags still lying there picked one by one (each reached from the free row south of the pool) and the
// pool machine's label; then the script's walk to the counter, shifted to when the water has cleared;
// there the player waits until the floor grass refuses a customer a seat, fetches the hand mower at
// the mowing bot and mows rows over the floors, walking round the stations in the way.
constexpr const char* kArea2Investor = "Area2's investor comes once Area1's zone is paid: his lines pressed through";
constexpr const char* kArea2InvestorGone = "Area2's investor has paid and gone: back to the lawn";
constexpr const char* kLastBags = "the yard's last bags, picked one by one, then the pool machine's label";
constexpr const char* kPoolCleared = "at the pool machine's label until the water clears";
constexpr const char* kFloorGrass = "at the counter until the floor grass refuses a seat; then the hand mower from the bot, rows over the floors";

void ClearZonesRoad(Recorder& r, const std::string& source) {
    std::ifstream in(source);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    double investor = -1, investorGone = -1, lastBags = -1, resume = -1, floorGrass = -1, previous = 0;
    bool header = true, afterPool = false, atFloorGrass = false;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (line[0] != '#') {
            header = false;
            previous = std::stod(line);
            if (afterPool && resume < 0) resume = previous;
            if (atFloorGrass && floorGrass < 0) floorGrass = previous;
        } else if (line == std::string("# ") + kArea2Investor) {
            investor = previous;
        } else if (line == std::string("# ") + kArea2InvestorGone) {
            investorGone = previous;
        } else if (line == std::string("# ") + kLastBags) {
            lastBags = previous;
        } else if (line == std::string("# ") + kPoolCleared) {
            afterPool = true;
        } else if (line == std::string("# ") + kFloorGrass) {
            atFloorGrass = true;
        } else if (header) {
            r.Comment(line.size() > 2 ? line.substr(2) : "");
        }
    }
    if (lastBags < 0 || resume < 0) {
        std::cerr << "record_road: " << source << " lacks its markers\n";
        return;
    }
    r.Out() << "0.0 call tutorial 0\n";
    if (investor < 0) {
        Replay(r, source, 1.0f / 60.0f, 1e-3, lastBags + 1e-3);
    } else {
        // The player stands where the script stopped while Area2's investor walks in, talks, pays and
        // leaves and the camera comes back; the script's own presses then go on from where they were.
        Replay(r, source, 1.0f / 60.0f, 1e-3, investor + 1e-3);
        r.Comment(kArea2Investor);
        r.onStep = [&r] { PressInvestorButton(r); };
        BuildableObject* spot = Spot(1182);
        InvestorZone* zone = spot ? spot->Owner().TryGetComponent<InvestorZone>() : nullptr;
        r.Wait(60, [zone] { return zone && zone->InvestorVisitBegun() && !zone->InvestorVisitPending(); });
        r.onStep = nullptr;
        r.Wait(3);
        // A release of the released stick, stamped to mark where the script's presses go on.
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.3f", r.Now() + 0.5 / 60);
        r.Out() << stamp << " release\n";
        r.Comment(kArea2InvestorGone);
        const double from = investorGone < 0 ? investor : investorGone;
        Replay(r, source, 1.0f / 60.0f, from + 1e-3, lastBags + 1e-3, std::stod(stamp) - from);
    }
    r.Comment(kLastBags);
    const float freeRow = 7.7f;
    SceneObject* bags = SceneObject::Find("Zones")->FindChild("Zone_Area2/Objects");
    for (int tries = 0; bags && tries < 30 && !r.Over(); ++tries) {
        SceneObject* nearest = nullptr;
        float best = 1e9f;
        const Vec3 p = SceneObject::FindObjectOfType<Player>()->Position();
        for (size_t i = 0; i < bags->ChildCount(); ++i) {
            SceneObject& bag = bags->GetChild(i);
            if (!bag.ActiveSelf()) continue;
            const Vec3 at = bag.GetTransform().Position();
            const float d = std::abs(at.x - p.x) + std::abs(at.z - p.z);
            if (d < best) best = d, nearest = &bag;
        }
        if (!nearest) break;
        const Vec3 at = nearest->GetTransform().Position();
        r.WalkTo(p.x, freeRow, 0.3f, 10);
        r.WalkTo(at.x, freeRow, 0.3f, 15);
        r.WalkTo(at.x, at.z, 0.3f, 10);
        r.Wait(0.5);
    }
    const Vec3 label = SceneObject::Find("Zones")->FindChild("Pool_Area2/Machine/Label")->GetTransform().Position();
    const Vec3 p = SceneObject::FindObjectOfType<Player>()->Position();
    r.WalkTo(p.x, freeRow, 0.3f, 10);
    r.WalkTo(label.x, freeRow, 0.3f, 15);
    r.WalkTo(label.x, label.z, 0.2f, 10);
    r.Comment(kPoolCleared);
    PoolTrashArea* yard = dynamic_cast<PoolTrashArea*>(OriginalAreaCleanManager::Instance()->GetArea(Area::Area2));
    r.Wait(30, [yard] { return yard && yard->IsClean(); });
    r.Wait(2);
    Replay(r, source, 1.0f / 60.0f, resume, floorGrass < 0 ? 1e300 : floorGrass, r.Now() + 0.5 - resume);
    r.Comment(kFloorGrass);
    r.Wait(600, [] { return tutorial_player::GrassRefusesSeats() && ZoneStats::Current().muchGrassRefusals > 0; });
    // The camera's shot of the bot holds the player; the walk starts once it is over.
    r.Wait(15, [] {
        const CameraController* camera = Managers::CameraController();
        return !camera || !camera->IsSeqing();
    });
    tutorial_player::MowFloors(r, true);
    r.Wait(3);
}

// The open first level from an empty save with the starting cash: the counter's spot at (0, 0, 6) and
// table 1161's at (7, 0, 6) paid off by standing on them, then the player waits at the counter's front.
void BuildCounter(Recorder& r) {
    r.Comment("Recorded by record_road (tests/scenarios/RoadRecorder.cpp) with --seed 1 from an empty save in the");
    r.Comment("first level: the starting cash, the counter and one table, then the player cashes at the counter.");
    r.Comment("Standing still on a spot pays it off; the built counter and table are walked round, not through.");
    r.Comment("Written for the open level: the first level's tutorial does not start in this run.");
    r.Wait(8 - r.GameTime());
    r.CallCash(120);
    r.Comment("north onto the counter's spot at (0, 0, 6)");
    r.WalkTo(0, 6, 0.3f);
    r.Wait(4, [] { return Level(1131) >= 1; });
    r.Comment("east onto the spot of table 1161 at (7, 0, 6), then to the counter's front to take the cash");
    r.WalkTo(7, 6, 0.3f);
    r.Wait(4, [] { return Level(1161) >= 1; });
    r.WalkTo(0, 4.8f, 0.3f);
    r.Wait(1e9);
}

// Ten minutes of the whole customer road in the open first level: the counter and table 1161 built,
// then rounds of cashing at the counter's front, clearing table 1161 (7, 0, 6), sinking the trash at
// (12, 0, 6), clearing table 1163 (7, 0, 0), paid off on the way while it is unbuilt, and sinking again.
void WholeRoad(Recorder& r) {
    r.Comment("Recorded by record_road (tests/scenarios/RoadRecorder.cpp) with --seed 1 from an empty save in the");
    r.Comment("first level: the starting cash builds the counter and table 1161; then the player runs rounds: it");
    r.Comment("cashes at the counter at (0, 0, 6), clears table 1161 at (7, 0, 6), throws the trash into the sink at");
    r.Comment("(12, 0, 6), clears table 1163 at (7, 0, 0) (paying off its spot while it is unbuilt) and throws that");
    r.Comment("trash away too. Standing beside a table takes its trash, then wipes it.");
    r.Comment("Written for the open level: the first level's tutorial does not start in this run.");
    r.Wait(8 - r.GameTime());
    r.CallCash(120);
    r.WalkTo(0, 6, 0.3f);
    r.Wait(4, [] { return Level(1131) >= 1; });
    r.WalkTo(7, 6, 0.3f);
    r.Wait(4, [] { return Level(1161) >= 1; });
    for (int round = 1; !r.Over(); ++round) {
        r.Comment("round " + std::to_string(round));
        r.WalkTo(0, 4.8f, 0.3f);
        r.Wait(14);
        r.WalkTo(7, 6, 0.4f);
        r.Wait(4);
        r.WalkTo(12, 6, 0.4f);
        r.Wait(1);
        r.WalkTo(7, 0, 0.4f);
        r.Wait(4);
        r.WalkTo(12, 6, 0.4f);
        r.Wait(1);
    }
}

// Twenty minutes of the first level from an empty save: its grass tutorial played as the first session
// plays it (the counter, the tables, the kitchen and the production machine, the cleaner home in its
// order), then the rest of the level built and the staff let work.
void KitchenRoad(Recorder& r) {
    r.Comment("Recorded by record_road (tests/scenarios/RoadRecorder.cpp) with --seed 1 from an empty save, 34");
    r.Comment("minutes of the first level. Its grass tutorial is played as the first session plays it: the start");
    r.Comment("area's lawn mown, the counter, table 1161 and the counter's cashier, Area1's lawn mown when its wall");
    r.Comment("comes down, tables 1165, 1163 and 1167, the kitchen and the production machine, a dish carried to the");
    r.Comment("order customer, the cleaner home. Then the video table 1169, the take-away table and the upgrades;");
    r.Comment("raw goods go by hand from the machine to the kitchen, the take-away customer gets its order, floor");
    r.Comment("grass is mown whenever it refuses seats (by hand the first time; the second time the mowing bot's");
    r.Comment("offer is taken by video and the bot mows), and the staff serve and wipe. Level-up and take-away");
    r.Comment("dialogs are claimed by their buttons; the bot's offer, made whenever the player passes it, is");
    r.Comment("closed. No calls.");
    PlayTutorial(r);
    Player& player = *SceneObject::FindObjectOfType<Player>();
    auto carrying = [&player] { return !player.FrontCarrier->IsEmpty() || !player.backCarrier->IsEmpty(); };
    auto build = [&](int id, int level) {
        const Vec3 at = LabelOf(id);
        r.WalkTo(at.x, at.z, 0.3f, 40);
        r.Wait(20, [&] { return Level(id) >= level; });
    };
    auto affordable = [&](int id, int level) {
        BuildableObject* spot = Spot(id);
        return spot && spot->buildLevel == level - 1 && spot->costLabel && spot->costLabel->IsActive &&
               spot->costLabel->Owner().ActiveInHierarchy() &&
               (spot->IsRvBuild() || Data::Currency().Cash() >= spot->cost);
    };
    // The take-away customer waits for its order only a minute: it comes before anything else.
    auto takeAwayWaiting = [] {
        for (TakeOutCustomer* c : SceneObject::FindObjectsOfType<TakeOutCustomer>())
            if (c->canReceiveFood) return true;
        return false;
    };
    auto serveTakeAway = [&] {
        if (Level(1171) < 1 || !takeAwayWaiting()) return false;
        // An armful from the table's stack to the waiting customer.
        r.WalkTo(13, -3.5f);
        r.Wait(1.5);
        r.WalkTo(13, -6);
        r.Wait(1);
        return true;
    };
    const int tables[] = {1161, 1165, 1163, 1167, 1169};
    bool botRun = false;
    // Raw goods from the machine to the kitchen, food to the tables; floor grass mown first.
    auto feed = [&] {
        if (tutorial_player::GrassRefusesSeats() && !InLoopGrassManager::Instance()->isAICutGrass) {
            // The first offer of the bot is taken by video; the bot mows while the player works on.
            const bool byVideo = !botRun && !InLoopGrassManager::FirstCutGrassFloor();
            r.Comment(!byVideo ? "the floor grass refuses seats: the hand mower from the bot's home, rows over the floors"
                             : "the floor grass refuses seats: at the bot's home its offer's video sets the bot mowing");
            tutorial_player::MowFloors(r, true, !botRun);
            botRun = botRun || InLoopGrassManager::Instance()->isAICutGrass;
        }
        if (serveTakeAway()) return;
        tutorial_player::FetchFood(r);
        for (int id : tables) {
            if (Level(id) < 1 || takeAwayWaiting()) continue;
            const Vec3 at = Spot(id)->Owner().GetTransform().Position();
            r.WalkTo(at.x, at.z, 0.4f);
            r.Wait(2);
        }
        if (carrying()) {
            r.WalkTo(tutorial_player::kSinkX, tutorial_player::kSinkZ);
            r.Wait(1.5);
        }
    };
    struct Goal {
        int id, level;
        const char* what;
    };
    const Goal goals[] = {{1171, 1, "the take-away table"},
                          {1169, 1, "table 1169, paid by a video"},
                          {1121, 2, "the cleaner home's upgrade"},
                          {1153, 2, "the kitchen's upgrade"}};
    for (const Goal& goal : goals) {
        bool commented = false;
        while (Level(goal.id) < goal.level && !r.Over()) {
            if (affordable(goal.id, goal.level)) {
                r.Comment(goal.what);
                build(goal.id, goal.level);
                continue;
            }
            if (!commented) r.Comment(std::string("rounds until ") + goal.what + " can be paid");
            commented = true;
            feed();
        }
    }
    r.Comment("the staff serve and wipe; the player brings raw goods and serves the take-away customer");
    while (!r.Over()) feed();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> roads{"kitchen-road", "first-session", "clear-zones", "whole-road", "build-counter"};
    if (argc != 3 || std::find(roads.begin(), roads.end(), std::string(argv[1])) == roads.end()) {
        std::cerr << "usage: record_road kitchen-road|first-session|clear-zones|whole-road|build-counter OUT\n";
        return 2;
    }
    const std::string road = argv[1];
    std::ofstream out(argv[2]);
    const std::string save = std::string("/tmp/record-road-") + std::to_string(::getpid());
    std::filesystem::remove_all(save);
    const bool open = road == "clear-zones" || road == "whole-road" || road == "build-counter";
    const double seconds = road == "kitchen-road"  ? 2040
                           : road == "clear-zones" ? 770
                           : road == "whole-road"  ? 640
                           : road == "build-counter" ? 200
                                                     : 1800;
    restaurant::Runner runner(restaurant::RunOptions::Parse(
        {"--headless", "--seconds", std::to_string(seconds), "--seed", "1", "--save-dir", save}));
    runner.Boot();
    if (open) Tutorial::SetLevelTutorialEnabled(false);
    Recorder r(runner, out, 1.0f / 60.0f);
    if (road == "whole-road" || road == "build-counter") r.Out() << "0.0 call tutorial 0\n";
    while (!SceneObject::FindObjectOfType<Player>() && r.Step()) {
    }
    r.onStep = [&r] {
        PressInvestorButton(r);
        ClaimDialogs(r);
    };
    if (road == "kitchen-road") KitchenRoad(r);
    else if (road == "whole-road") WholeRoad(r);
    else if (road == "build-counter") BuildCounter(r);
    else if (road == "clear-zones") {
        // Its presses are the script's own up to the yard's last bags.
        r.onStep = nullptr;
        ClearZonesRoad(r, RESTAURANT_SOURCE_DIR "/tests/data/inputs/clear-zones.txt");
    } else FirstSession(r);
    std::filesystem::remove_all(save);
    std::cerr << "record_road: " << road << " recorded for " << r.GameTime() << " s\n";
    return 0;
}
