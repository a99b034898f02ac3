#pragma once
// Headless runs of the real game in-process, sharing one save folder per test, and a small bot that
// steers the player with the joystick toward points of the level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/device/Joystick.h"
#include "engine/ecs/World.h"
#include "engine/ui/EventSystem.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/Player.h"
#include "tests/support/Steering.h"

class HeadlessLevel : public ::testing::Test {
protected:
    explicit HeadlessLevel(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("restaurant-test-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~HeadlessLevel() override { std::filesystem::remove_all(dir_); }

    // A booted runner for `seconds` of game time; `extra` adds arguments (an input script, a frame time).
    std::unique_ptr<restaurant::Runner> Start(double seconds, std::vector<std::string> extra = {}) {
        // A fixed seed: the scenario replays the same way on every machine and every run.
        std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--seed", "1", "--save-dir",
                                      (dir_ / "save").string(), "--report", (dir_ / "r.json").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto runner = std::make_unique<restaurant::Runner>(restaurant::RunOptions::Parse(args));
        runner->Boot();
        return runner;
    }
    // Steps until `done` holds or `seconds` of real time have passed since start; false on a timeout.
    template <class F>
    static bool RunUntil(restaurant::Runner& runner, double seconds, F done) {
        while (!done()) {
            if (runner.App().GetTime().unscaledTime >= seconds || !runner.Step()) return false;
        }
        return true;
    }
    // Steps until `seconds` of real time have passed since start.
    static void RunFor(restaurant::Runner& runner, double seconds) {
        while (runner.App().GetTime().unscaledTime < seconds && runner.Step()) {
        }
    }
    // Steps to the end of the run and reads the report.
    engine::Json Finish(restaurant::Runner& runner) {
        while (runner.Step()) {
        }
        runner.Finish();
        std::ifstream in(dir_ / "r.json");
        return engine::Json::parse(in);
    }
    static bool LevelStarted() { return engine::SceneObject::FindObjectOfType<Player>() != nullptr; }
    static Player& ThePlayer() { return *engine::SceneObject::FindObjectOfType<Player>(); }
    static engine::ecs::World& EcsWorld() {
        return engine::SceneObject::FindObjectOfType<Project::GamePlay::FoodWorld>()->EcsWorld();
    }

    std::filesystem::path dir_;
};

// Walks the player to a point on the ground by pushing the joystick straight at it each frame (the
// joystick's up is world +Z with the level's camera) and lets go within `reach`.
class PlayerBot {
public:
    explicit PlayerBot(restaurant::Runner& runner) : runner_(runner) {}

    // Called after every frame the bot steps.
    std::function<void()> onStep;
    // Set while the bot goes to the mowing bot for its offer (tutorial_player::MowFloors).
    bool answersBotOffer = false;

    // False when the point was not reached within `seconds` of game time (see steering::Steerer for
    // what counts as reached).
    bool WalkTo(float x, float z, float reach = 0.25f, double seconds = 30) {
        engine::Joystick& joystick = engine::Application::Current().GetOrAddService<engine::Joystick>();
        const double until = runner_.App().GetTime().time + seconds;
        steering::Steerer steer(x, z);
        while (runner_.App().GetTime().time < until) {
            float ux = 0, uz = 0;
            if (steer.Next(Player().Position(), reach, ux, uz) == steering::Steerer::Verdict::Arrived) {
                joystick.Release();
                return Step();
            }
            joystick.Set({ux, uz});
            if (!Step()) return false;
        }
        joystick.Release();
        return false;
    }
    // Stands still for `seconds` of game time, calling `each` after every frame; stops early when it
    // returns true.
    template <class F>
    bool Wait(double seconds, F each) {
        engine::Application::Current().GetOrAddService<engine::Joystick>().Release();
        const double until = runner_.App().GetTime().time + seconds;
        while (runner_.App().GetTime().time < until) {
            if (!Step()) return false;
            if (each()) return true;
        }
        return true;
    }
    bool Wait(double seconds) {
        return Wait(seconds, [] { return false; });
    }
    // Clicks a shown button by its object's name, as an input script's click does.
    void Click(const std::string& name) {
        engine::Application::Current().GetOrAddService<engine::EventSystem>().ClickButtonNamed(name);
    }

private:
    bool Step() {
        if (!runner_.Step()) return false;
        if (onStep) onStep();
        return true;
    }
    static ::Player& Player() { return *engine::SceneObject::FindObjectOfType<::Player>(); }
    restaurant::Runner& runner_;
};
