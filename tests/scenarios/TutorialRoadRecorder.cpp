// Plays a level tutorial to its end with a bot that walks where the tutorial's ground arrow points, and
// writes what it pressed as an input script (tests/support/ScriptRecorder.h):
//
//   record_tutorial second-level-tutorial tests/data/inputs/second-level-tutorial.txt
//   record_tutorial hotel-tutorial tests/data/inputs/hotel-tutorial.txt
//
// When nothing is pointed at, the bot does what the step waits for: it cashes at the counter, clears
// the built tables and takes their trash to the sink, or mows the area behind the tutorial's wall.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "game/progression/StarSystem.h"
#include "engine/core/SceneObject.h"
#include "game/areaclean/IOriginalCleanArea.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/simulation/Player.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/EatInTable.h"
#include "game/stations/CleanZone.h"
#include "game/tutorial/AimArrow.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialLevelBase.h"
#include "tests/support/ScriptRecorder.h"
#include "tests/support/TutorialPlayer.h"

using namespace engine;
using namespace recording;

namespace {

GameTutorial::TutorialLevelBase* LevelTutorial() {
    Tutorial* tutorial = Tutorial::Instance();
    return tutorial ? tutorial->currentTutorial.Get() : nullptr;
}

int Step() {
    GameTutorial::TutorialLevelBase* level = LevelTutorial();
    return level ? level->TutorialStep() : -1;
}

bool Done() {
    GameTutorial::TutorialLevelBase* level = LevelTutorial();
    return level && level->IsComplete();
}

// Where a level's bot cashes, which tables it clears, where its sink stands, and what it does at a
// step that points at nothing.
struct Layout {
    float cashX, cashZ;
    std::vector<int> tables;
    float sinkX, sinkZ;
    std::function<bool(Recorder&, int step)> special;
    bool pile = false;  // a hotel's reception keeps its guests' payments on a pile
    float pileX = 0, pileZ = 0;
};

// Follows the arrow until the tutorial is complete; false when the run ends first.
bool FollowTutorial(Recorder& r, const Layout& layout) {
    Player& player = *SceneObject::FindObjectOfType<Player>();
    auto carrying = [&player] { return !player.FrontCarrier->IsEmpty(); };
    while (!Done() && !r.Over()) {
        GameTutorial::TutorialLevelBase* level = LevelTutorial();
        GameTutorial::AimArrow* arrow = level ? level->aimArrow.Get() : nullptr;
        SceneObject* pointed = arrow && arrow->IsShown() ? arrow->Target() : nullptr;
        // A price label pointed at while the wallet is empty: first earn what it asks.
        BuildableObject* priced = pointed && pointed->Parent() ? pointed->Parent()->TryGetComponent<BuildableObject>() : nullptr;
        const bool broke = priced && priced->costLabel && &priced->costLabel->Owner() == pointed && Data::Currency().Cash() < 1;
        if (pointed && !broke) {
            SceneObject* target = pointed;
            const Vec3 at = target->GetTransform().Position();
            // A table is walked to from its long side: a guest seated at an end holds the player off.
            if (target->TryGetComponentInChildren<EatInSystem::EatInTable>(true))
                r.WalkTo(at.x, at.z - 1.1f, 0.3f, 30);
            else
                r.WalkTo(at.x, at.z, 0.3f, 30);
            // A storage's assist point stands in front of it: the player steps onto the storage.
            if (target->Name() == "AssistPoint" && target->Parent()) {
                const Vec3 on = target->Parent()->GetTransform().Position();
                r.WalkTo(on.x, on.z, 0.5f, 10);
            }
            r.Wait(2, [&] { return !arrow->IsShown() || arrow->Target() != target; });
            continue;
        }
        if (layout.special && layout.special(r, Step())) continue;
        // A round: cash at the counter (and walk over its cash pile), clear what the guests left, sink it.
        auto pointing = [&] { return arrow && arrow->IsShown() && !broke; };
        r.WalkTo(layout.cashX, layout.cashZ, 0.3f, 30);
        r.Wait(3, pointing);
        if (layout.pile) {
            r.WalkTo(layout.pileX, layout.pileZ, 0.3f, 30);
            r.Wait(1);
        }
        for (int id : layout.tables) {
            if (Level(id) < 1 || pointing()) continue;
            const Vec3 at = Spot(id)->Owner().GetTransform().Position();
            r.WalkTo(at.x, at.z - 1.1f, 0.3f, 30);
            r.Wait(2.5, pointing);
            // Dirt left on the floor beside a table keeps its seats empty: wipe it too.
            auto* table = Spot(id)->Owner().TryGetComponentInChildren<EatInSystem::EatInTable>(true);
            for (size_t i = 0; table && i < table->cleanZones.size(); ++i) {
                CleanZone* zone = table->cleanZones[i].Get();
                if (!zone || !zone->Dirty() || !zone->CanClean() || table->HasTrash()) continue;
                const Vec3 spot = zone->Owner().GetTransform().Position();
                r.WalkTo(spot.x, spot.z, 0.3f, 30);
                r.Wait(4, [zone] { return !zone->Dirty(); });
            }
        }
        if (carrying() && !pointing()) {
            r.WalkTo(layout.sinkX, layout.sinkZ, 0.4f, 30);
            r.Wait(1.5);
        }
    }
    return Done();
}

// The first restaurant as a player leaves it: its grass tutorial played to its end (which makes the
// one table-order customer of an install), then its stars open the second restaurant and the world
// map travels there.
void SecondLevelTutorial(Recorder& r) {
    r.Comment("The first restaurant's grass tutorial as tests/data/inputs/first-session.txt plays it.");
    auto hooks = std::move(r.onStep);
    r.onStep = nullptr;
    Replay(r, RESTAURANT_SOURCE_DIR "/tests/data/inputs/first-session.txt", 1.0f / 60.0f);
    r.Wait(5, [] { return Done(); });
    r.onStep = std::move(hooks);
    r.Comment("the first restaurant's stars open the second; the world map travels there, its tutorial on");
    r.Call("stars", 30);
    r.Wait(0.5);
    r.Call("restaurant", 2);
    r.Wait(10, [] { return LevelTutorial() && LevelTutorial()->restaurant == RestaurantSystem::Restaurant::Restaurant2 && Step() > 0; });
    r.Comment("the second restaurant's tutorial: the bot walks where the arrow points");
    Layout layout{4, 4.6f, {2003, 2006, 2004, 2007}, -10, -6.2f, [](Recorder& rec, int step) {
                      if (step == 1) return tutorial_player::MowLawn(rec, Area::StartArea);  // the start lawn
                      if (step == 4) {  // the table's arrow waits for a second star; its label is there
                          const Vec3 at = LabelOf(2003);
                          rec.WalkTo(at.x, at.z, 0.3f, 30);
                          rec.Wait(3);
                          return true;
                      }
                      if (step == 12) {  // the garden behind the wall, mown row by row
                          IOriginalCleanArea* lawn = OriginalAreaCleanManager::Instance()->GetArea(Area::Area1);
                          for (int pass = 0; pass < 3 && lawn && !lawn->IsClean() && !rec.Over(); ++pass)
                              Sweep(rec, -12.5f, 16.5f, 13.5f, 23, 2, [lawn] { return lawn->IsClean(); });
                          return true;
                      }
                      if (step == 23) {  // table-order guests wait for food: raw goods to the kitchen, food to them
                          rec.WalkTo(3.8f, 8, 0.4f, 30);
                          rec.Wait(3);
                          rec.WalkTo(7.8f, 7.9f, 0.4f, 30);
                          rec.Wait(4);
                          rec.WalkTo(10, 5.4f, 0.4f, 30);
                          rec.Wait(3);
                          for (int id : {2003, 2006, 2004, 2007}) {
                              const Vec3 at = Spot(id)->Owner().GetTransform().Position();
                              rec.WalkTo(at.x, at.z, 0.4f, 30);
                              rec.Wait(2);
                          }
                          return false;  // then the usual round: cash, tables, sink
                      }
                      return false;
                  }};
    FollowTutorial(r, layout);
}

void HotelTutorial(Recorder& r) {
    r.Comment("The hotel's tutorial from an empty save: the bot walks where the arrow points and otherwise checks");
    r.Comment("guests in at the reception and clears the rooms.");
    Layout layout{1, 4.6f, {1161, 1162}, -11, -5.2f, nullptr, true, 3.2f, 3};
    FollowTutorial(r, layout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: record_tutorial second-level-tutorial|hotel-tutorial OUT\n";
        return 2;
    }
    const std::string name = argv[1];
    if (name != "second-level-tutorial" && name != "hotel-tutorial") {
        std::cerr << "record_tutorial: no road named " << name << "\n";
        return 2;
    }
    std::ofstream out(argv[2]);
    const std::string save = std::string("/tmp/record-tutorial-") + std::to_string(::getpid());
    std::filesystem::remove_all(save);
    std::vector<std::string> args{"--headless", "--seconds", "3000", "--seed", "1", "--save-dir", save};
    if (name == "hotel-tutorial") {
        args.push_back("--data-dir");
        args.push_back(RESTAURANT_SOURCE_DIR "/data-hotel");
    }
    restaurant::Runner runner(restaurant::RunOptions::Parse(args));
    runner.Boot();
    Recorder r(runner, out, 1.0f / 60.0f);
    while (!SceneObject::FindObjectOfType<Player>() && r.Step()) {
    }
    r.Comment("Recorded by record_tutorial (tests/scenarios/TutorialRoadRecorder.cpp) with --seed 1 from an empty save.");
    r.onStep = [&r] {
        PressInvestorButton(r);
        ClaimDialogs(r);
    };
    if (name == "hotel-tutorial") HotelTutorial(r);
    else SecondLevelTutorial(r);
    r.Comment("the tutorial is complete");
    r.Wait(5);
    std::filesystem::remove_all(save);
    std::cerr << "record_tutorial: " << name << (Done() ? " complete" : " NOT complete at step " + std::to_string(Step()))
              << " after " << r.GameTime() << " s\n";
    return Done() ? 0 : 1;
}
