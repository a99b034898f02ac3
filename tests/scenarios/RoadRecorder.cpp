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
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Joystick.h"
#include "engine/ui/EventSystem.h"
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
#include "tests/support/TutorialPlayer.h"
#include "game/ui/InvestorPanel.h"
#include "game/ui/NewLevelPanel.h"
#include "game/ui/RVItemPanel.h"
#include "game/ui/TakeOutPanel.h"

using namespace engine;

namespace {

class Recorder {
public:
    Recorder(restaurant::Runner& runner, std::ostream& out, float frameTime) : runner_(runner), out_(out), dt_(frameTime) {
        // Presses land where the script's do: at the start of the next frame, after its clock has moved.
        runner_.App().AddFrameHook(FramePhase::BeginFrame, [this] {
            for (auto& press : pending_) press();
            pending_.clear();
        });
    }

    double Now() const { return runner_.App().GetTime().unscaledTime; }
    double GameTime() const { return runner_.App().GetTime().time; }
    bool Over() const { return over_; }
    std::ostream& Out() { return out_; }

    void Comment(const std::string& text) { out_ << "# " << text << "\n"; }

    void Move(float x, float y) {
        char text[64];
        std::snprintf(text, sizeof text, "%.4f %.4f", x, y);
        if (touched_ && text == last_) return;
        float qx = 0, qy = 0;
        std::sscanf(text, "%f %f", &qx, &qy);
        pending_.push_back([this, qx, qy] { Joystick().Set({qx, qy}); });
        touched_ = true;
        last_ = text;
        out_ << Stamp() << " move " << text << "\n";
    }
    void Release() {
        if (!touched_) return;
        pending_.push_back([this] { Joystick().Release(); });
        touched_ = false;
        out_ << Stamp() << " release\n";
    }
    // The runner's "cash" hook: tops the wallet up to `value`.
    void CallCash(double value) {
        pending_.push_back([value] {
            CurrencyDataModel& wallet = Data::Currency();
            if (wallet.Cash() < value) {
                wallet.AddCash(value - wallet.Cash(), "Money_Gain", "StartingCash");
                wallet.Save();
            }
        });
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        out_ << Stamp() << " call cash " << text << "\n";
    }
    // A press of the active, interactable button of that name, as the runner's "click" delivers it.
    void Click(const std::string& name) {
        out_ << Stamp() << " click " << name << "\n";
        pending_.push_back([this, name] { runner_.App().GetOrAddService<EventSystem>().ClickButtonNamed(name); });
    }
    bool Step() {
        if (over_ || !runner_.Step()) {
            over_ = true;
            return false;
        }
        if (onStep) onStep();
        return true;
    }
    bool Wait(double seconds, const std::function<bool()>& done = nullptr) {
        Release();
        const double until = GameTime() + seconds;
        while (GameTime() < until) {
            if (!Step()) return false;
            if (done && done()) return true;
        }
        return !done;
    }
    // Steers straight at the point, turning again once the heading is off by more than a few degrees.
    bool WalkTo(float x, float z, float reach = 0.3f, double seconds = 30) {
        const double until = GameTime() + seconds;
        while (GameTime() < until) {
            const Vec3 p = SceneObject::FindObjectOfType<Player>()->Position();
            const float dx = x - p.x, dz = z - p.z, d = std::sqrt(dx * dx + dz * dz);
            if (d <= reach) {
                Release();
                return Step();
            }
            const float ux = dx / d, uz = dz / d;
            if (!touched_ || ux * lastX() + uz * lastY() < 0.995f) Move(ux, uz);
            if (!Step()) return false;
        }
        Release();
        const Vec3 p = SceneObject::FindObjectOfType<Player>()->Position();
        std::cerr << "record_road: did not reach (" << x << ", " << z << ") by " << GameTime() << " s, stopped at (" << p.x
                  << ", " << p.z << ")\n";
        return false;
    }

    std::function<void()> onStep;

private:
    engine::Joystick& Joystick() { return runner_.App().GetOrAddService<engine::Joystick>(); }
    float lastX() const { return touched_ ? std::stof(last_) : 0; }
    float lastY() const { return touched_ ? std::stof(last_.substr(last_.find(' ') + 1)) : 0; }
    std::string Stamp() const {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", Now() + dt_ * 0.5);
        return text;
    }

    restaurant::Runner& runner_;
    std::ostream& out_;
    float dt_;
    std::vector<std::function<void()>> pending_;
    bool touched_ = false, over_ = false;
    std::string last_;
};

BuildableObject* Spot(int id) {
    for (BuildableObject* spot : SceneObject::FindObjectsOfType<BuildableObject>(true))
        if (spot->BuildID == id) return spot;
    return nullptr;
}

int Level(int id) {
    BuildableObject* spot = Spot(id);
    return spot ? spot->buildLevel : -1;
}

Vec3 LabelOf(int id) {
    BuildableObject* spot = Spot(id);
    const SceneObject& at = spot->costLabel ? spot->costLabel->Owner() : spot->Owner();
    return at.GetTransform().Position();
}

// Presses the investor dialog's button while it shows; false when there was none to press.
bool PressInvestorButton(Recorder& r) {
    static double last = -1;
    if (r.Now() - last < 0.25) return false;
    for (InvestorPanel* panel : SceneObject::FindObjectsOfType<InvestorPanel>()) {
        if (!panel->getBtn || !panel->getBtn->Owner().ActiveInHierarchy()) continue;
        r.Click(panel->getBtn->Owner().Name());
        last = r.Now();
        return true;
    }
    return false;
}

// Claims a shown level-up dialog, declines an instant-clear offer and claims the take-away dialog
// once its order is complete, as a player would; at most one press a quarter second, so a press
// lands before the next is made.
void ClaimDialogs(Recorder& r) {
    static double last = -1;
    if (r.Now() - last < 0.25) return;
    for (NewLevelPanel* panel : SceneObject::FindObjectsOfType<NewLevelPanel>()) {
        if (!panel->IsShow()) continue;
        r.Click("btn_Get");
        last = r.Now();
        return;
    }
    // The instant-clear offer of a lawn is declined: the road mows by hand. Its closing takes a moment
    // that a second press would start again.
    for (RVItemPanel* panel : SceneObject::FindObjectsOfType<RVItemPanel>()) {
        if (!panel->IsShow() || !panel->btn_close || !panel->btn_close->Owner().ActiveInHierarchy()) continue;
        r.Click("btn_close");
        last = r.Now() + 1;
        return;
    }
    for (TakeOutPanel* panel : SceneObject::FindObjectsOfType<TakeOutPanel>()) {
        if (!panel->IsShow() || !panel->generalGet_Btn || !panel->generalGet_Btn->Owner().ActiveInHierarchy()) continue;
        r.Click("generalGet_Btn");
        last = r.Now();
        return;
    }
}

// The first level's grass tutorial from an empty save, played as it guides: no calls, only moves and
// presses of what the game shows.
void FirstSession(Recorder& r) {
    r.Comment("Recorded by record_road (tests/scenarios/RoadRecorder.cpp) with --seed 1 from an empty save: the");
    r.Comment("first level's grass tutorial played to its end by a player who walks where the ground arrow");
    r.Comment("points, mows Area1 when its wall comes down, and in between checks out at the counter, clears");
    r.Comment("the tables and mows floor grass that refuses seats. Level-up and investor dialogs are claimed by");
    r.Comment("their buttons. No calls: the starting cash comes from the tutorial's burst.");
    int step = -1;
    while (!tutorial_player::Done() && !r.Over()) {
        if (tutorial_player::Step() != step) {
            step = tutorial_player::Step();
            r.Comment("tutorial step " + std::to_string(step));
        }
        tutorial_player::PlayOnce(r);
    }
    r.Comment("the tutorial is done");
    r.Wait(5);
}

// Twenty minutes of the first level with the tutorial off, built in the tutorial's order.
void KitchenRoad(Recorder& r) {
    r.Comment("Recorded by record_road (tests/scenarios/RoadRecorder.cpp) with --seed 1 from an empty save, twenty");
    r.Comment("minutes of the first level built in the order of its grass tutorial: the counter, table 1161, the");
    r.Comment("counter's cashier; Area1's investor (his dialog pressed through) and its lawn mown by walking;");
    r.Comment("tables 1165, 1163 and 1167; the kitchen and the production machine; the cleaner home; then the");
    r.Comment("video table 1169 and the take-away table. Raw goods go by hand from the machine to the kitchen and");
    r.Comment("food to the tables; floor grass is mown with the hand mower whenever it refuses seats. The level's");
    r.Comment("tutorial is off.");
    r.Out() << "0.0 call tutorial 0\n";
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
        return spot && spot->buildLevel == level - 1 && spot->costLabel && spot->costLabel->IsActive &&
               spot->costLabel->Owner().ActiveInHierarchy() &&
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
    auto mowFloors = [&] {
        if (!tutorial_player::GrassRefusesSeats()) return;
        r.Comment("the floor grass refuses seats: the hand mower from the bot's home, rows over the floors");
        tutorial_player::MowFloors(r, Level(1181) >= 1);
    };
    const int tables[] = {1161, 1165, 1163, 1167, 1169};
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
        tutorial_player::FetchFood(r);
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
                          {1181, 1, "Area1's investor spot"},
                          {1165, 1, "table 1165"},
                          {1167, 1, "table 1167"},
                          {1131, 2, "the counter's cashier"},
                          {1121, 1, "the cleaner home"},
                          {1169, 1, "table 1169, paid by a video"},
                          {1171, 1, "the take-away table"},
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
            if (Level(1153) >= 1 && Level(1154) >= 1) feed();
            else round();
        }
        if (goal.id == 1181 && !r.Over()) {
            r.Comment("mowing Area1's lawn opens its tables");
            IOriginalCleanArea* lawn = OriginalAreaCleanManager::Instance()->GetArea(Area::Area1);
            for (int pass = 0; pass < 3 && !lawn->IsClean() && !r.Over(); ++pass)
                tutorial_player::Sweep(r, tutorial_player::kAreaWest, tutorial_player::kAreaEast,
                                       tutorial_player::kArea1North, tutorial_player::kArea1South, 2,
                                       [&] { return lawn->IsClean(); });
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
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::string(argv[1]) != "kitchen-road" && std::string(argv[1]) != "first-session")) {
        std::cerr << "usage: record_road kitchen-road|first-session OUT\n";
        return 2;
    }
    const std::string road = argv[1];
    std::ofstream out(argv[2]);
    const std::string save = std::string("/tmp/record-road-") + std::to_string(::getpid());
    std::filesystem::remove_all(save);
    const double seconds = road == "kitchen-road" ? 1200 : 1800;
    restaurant::Runner runner(restaurant::RunOptions::Parse(
        {"--headless", "--seconds", std::to_string(seconds), "--seed", "1", "--save-dir", save}));
    runner.Boot();
    if (road == "kitchen-road") Tutorial::SetLevelTutorialEnabled(false);
    Recorder r(runner, out, 1.0f / 60.0f);
    while (!SceneObject::FindObjectOfType<Player>() && r.Step()) {
    }
    r.onStep = [&r] {
        PressInvestorButton(r);
        ClaimDialogs(r);
    };
    if (road == "kitchen-road") KitchenRoad(r);
    else FirstSession(r);
    std::filesystem::remove_all(save);
    std::cerr << "record_road: " << road << " recorded for " << r.GameTime() << " s\n";
    return 0;
}
