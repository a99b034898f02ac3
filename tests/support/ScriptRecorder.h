#pragma once
// Records what a bot presses while it plays the game in-process, as an input script that replays the
// run frame for frame (one seed, one script, the same run), and the moves such bots share.
//
// Each press is stamped half a frame after the frame it follows and applied, as the replay applies it,
// at the start of the next frame; directions are written with four decimals and used as read back.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <fstream>
#include <sstream>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Joystick.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/CostLabel.h"
#include "game/simulation/Player.h"
#include "game/ui/InvestorPanel.h"
#include "game/ui/NewLevelPanel.h"
#include "game/ui/PlayerSkinChoosePanel.h"
#include "game/ui/RVItemPanel.h"
#include "game/ui/TakeOutPanel.h"
#include "tests/support/Steering.h"

namespace recording {

using namespace engine;

class Recorder {
public:
    Recorder(restaurant::Runner& runner, std::ostream& out, float frameTime) : runner_(runner), out_(out), dt_(frameTime) {
        // Presses land where the script's do: at the start of the next frame, after its clock has moved.
        runner_.App().AddFrameHook(FramePhase::BeginFrame, [this] {
            for (auto& press : pending_) press();
            pending_.clear();
        });
    }

    // Set while a caller goes to the mowing bot for its offer, which then answers it itself.
    bool answersBotOffer = false;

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
    // A hook of the runner (`call NAME VALUE`), applied as the script applies it.
    void Call(const std::string& name, double value) {
        pending_.push_back([name, value] { restaurant::RunScriptCall(name, value); });
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        out_ << Stamp() << " call " << name << " " << text << "\n";
    }
    // The runner's "cash" hook: tops the wallet up to `value`.
    void CallCash(double value) { Call("cash", value); }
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
    // Steers to the point as steering::Steerer heads, turning again once the heading is off by more
    // than a few degrees.
    bool WalkTo(float x, float z, float reach = 0.3f, double seconds = 30) {
        const double until = GameTime() + seconds;
        steering::Steerer steer(x, z);
        while (GameTime() < until) {
            const Vec3 p = SceneObject::FindObjectOfType<Player>()->Position();
            float ux = 0, uz = 0;
            if (steer.Next(p, reach, ux, uz) == steering::Steerer::Verdict::Arrived) {
                Release();
                return Step();
            }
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

inline BuildableObject* Spot(int id) {
    for (BuildableObject* spot : SceneObject::FindObjectsOfType<BuildableObject>(true))
        if (spot->BuildID == id) return spot;
    return nullptr;
}

inline int Level(int id) {
    BuildableObject* spot = Spot(id);
    return spot ? spot->buildLevel : -1;
}

inline Vec3 LabelOf(int id) {
    BuildableObject* spot = Spot(id);
    const SceneObject& at = spot->costLabel ? spot->costLabel->Owner() : spot->Owner();
    return at.GetTransform().Position();
}

// Presses the investor dialog's button while it shows; false when there was none to press.
inline bool PressInvestorButton(Recorder& r) {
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

// Answers a new game's style choice, claims a shown level-up dialog, declines an instant-clear or mowing-bot offer and claims the take-away dialog
// once its order is complete, as a player would; at most one press a quarter second, so a press
// lands before the next is made.
inline void ClaimDialogs(Recorder& r) {
    static double last = -1;
    if (r.Now() - last < 0.25) return;
    // A new game's style choice is answered with the first style.
    for (PlayerSkinChoosePanel* panel : SceneObject::FindObjectsOfType<PlayerSkinChoosePanel>()) {
        if (!panel->man_btn || !panel->man_btn->Owner().ActiveInHierarchy()) continue;
        r.Click(panel->man_btn->Owner().Name());
        last = r.Now();
        return;
    }
    for (NewLevelPanel* panel : SceneObject::FindObjectsOfType<NewLevelPanel>()) {
        if (!panel->IsShow()) continue;
        r.Click("btn_Get");
        last = r.Now();
        return;
    }
    // The instant-clear offer of a lawn is declined: the bots mow by hand. Its closing takes a moment
    // that a second press would start again.
    for (RVItemPanel* panel : SceneObject::FindObjectsOfType<RVItemPanel>()) {
        if (!panel->IsShow() || !panel->btn_close || !panel->btn_close->Owner().ActiveInHierarchy()) continue;
        // The mowing bot's offer, made whenever the player passes the bot, is declined too, unless the
        // player went to the bot for it (tutorial_player::MowFloors answers it then).
        if (panel->Owner().Name() == "CutGrassRVPanel" && r.answersBotOffer) continue;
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

// Plays an input script's presses from `from` up to `to` (script seconds) through the recorder, each
// `shift` seconds after the frame the script gives it, so the recording holds them as they were.
inline void Replay(Recorder& r, const std::string& path, float frameTime, double from = 0, double to = 1e300, double shift = 0) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        double at = 0;
        std::string verb;
        words >> at >> verb;
        if (at < from || at >= to) continue;
        at += shift;
        // Stamps carry three decimals: the press belongs to the frame whose stamp rounds to it.
        while (r.Now() + frameTime * 0.5 < at - 0.0005 && r.Step()) {
        }
        if (verb == "move") {
            float x = 0, y = 0;
            words >> x >> y;
            r.Move(x, y);
        } else if (verb == "release") {
            r.Release();
        } else if (verb == "click") {
            std::string name;
            words >> name;
            r.Click(name);
        } else if (verb == "call") {
            std::string name;
            double value = 0;
            words >> name >> value;
            r.Call(name, value);
        }
    }
}

// Rows over a rectangle of the ground until `done`.
inline void Sweep(Recorder& r, float x0, float x1, float z0, float z1, float step, const std::function<bool()>& done) {
    bool east = true;
    for (float z = z0; z <= z1 && !done() && !r.Over(); z += step, east = !east) {
        r.WalkTo(east ? x0 : x1, z, 0.4f, 20);
        r.WalkTo(east ? x1 : x0, z, 0.4f, 20);
    }
}


}  // namespace recording
