/*
 * Shared base for the progression tests. SetUp puts in a memory store, adds a log sink, installs
 * the tables and creates the root object, in that order. A test then makes its spots and locks
 * under that root and calls StartLevel, whose single tick loads and binds them. The static
 * variants take the application or the root as arguments, so the same steps can be run on others
 * than the fixture's own. Spots made here carry an owner that can write its upgrades to a journal.
 */
#pragma once
// A level-1 world with small build, lock and star tables in place of the shipped ones, a props root
// for build spots and locks, and helpers to make them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/config/BuildTable.h"
#include "game/config/Config.h"
#include "game/config/ExperienceConfig.h"
#include "game/config/LockTable.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameTypes.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/CostLabel.h"
#include "game/progression/IBuildable.h"
#include "game/progression/LockObject.h"
#include "game/progression/NormalLockObj.h"
#include "game/progression/StarSystem.h"

// An owner that records what the spot told it, and the star count it saw then.
class RecordingBuildable : public engine::Component, public IBuildable {
public:
    // Not owned. Null means that upgrades are not recorded.
    std::vector<std::string>* journal = nullptr;
    // Stays at -1 until InitBuild runs, which tells a spot that was not initialised from one that
    // starts at level 0.
    int initLevel = -1;
    BuildableObject* GetBuild() override { return Owner().TryGetComponent<BuildableObject>(); }
    void InitBuild() override { initLevel = GetBuild()->buildLevel; }
    // The star count is read during the call, so the entry shows whether the stars of a step were
    // added before or after its owner was told.
    void OnUpgrade(int level) override {
        if (journal) journal->push_back("OnUpgrade " + std::to_string(level) + " stars " + std::to_string(StarSystem::StarCount()));
    }
};

class ProgressionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before InstallTables, which loads data and writes the level through
        // PlayerPrefs.
        app.SetService<engine::PreferenceStore>(store);
        log = std::make_shared<engine::MemorySink>();
        engine::Log::AddSink(log);
        InstallTables();
        props = &engine::SceneObject::Create("SceneProps");
    }
    void TearDown() override { engine::Log::RemoveSink(log); }

    // Into the current application.
    static void InstallTables() {
        RegisterGameTypes();
        // Loading comes before the tables below are replaced; the other way round, the shipped
        // rows would overwrite the small ones.
        Config::LoadCFG();
        Data::LoadData();
        PlayerPrefs::SetInt("GameLevel", 1);
        // Spot 1: two steps (1,000 cash for 2 stars, then 300 needing 2 stars); spot 2: one step of 100
        // for 1 star needing 1 star.
        auto& build = Config::Build();
        // The first three values of a step are its cash cost, the stars it gives and the stars it
        // needs. The text "a\\nb" holds a backslash and an n, the form that CostLabel::Unescape
        // turns into a line break.
        build.allBuildConfigs = {Row(1, {{1000, 2, 0, false, {"Build"}, {"icon"}, {"a\\nb"}}, {300, 1, 2, false, {}, {}, {}}}),
                                 Row(2, {{100, 1, 1, false, {}, {}, {}}})};
        // The lookup by id is rebuilt after the rows are assigned, so that it matches them.
        build.LoadBuildDict();
        // Star steps at 0, 10 and 25.
        Config::EXP().experienceData = {{0, 0, {}}, {10, 0, {}}, {25, 0, {}}};
    }

    static BuildConfig Row(int id, std::vector<BuildConfig::BuildLevelConfig> levels) {
        BuildConfig row;
        row.BuildID = id;
        row.levelConfigs = std::move(levels);
        return row;
    }

    BuildableObject& MakeSpot(int id, const std::string& name = "") { return MakeSpotUnder(*props, id, name, &journal); }

    // An empty name becomes "Build_" and the id, such as "Build_2". The id and the label are set
    // after the component is added, so this has to happen before the tick that loads the spot.
    // Without a journal argument its upgrades go unrecorded.
    static BuildableObject& MakeSpotUnder(engine::SceneObject& parent, int id, const std::string& name = "",
                                          std::vector<std::string>* journal = nullptr) {
        engine::SceneObject& o = engine::SceneObject::Create(name.empty() ? "Build_" + std::to_string(id) : name, &parent);
        auto& label = engine::SceneObject::Create("CostLabel", &o).AddComponent<CostLabel>();
        auto& spot = o.AddComponent<BuildableObject>();
        spot.BuildID = id;
        spot.costLabel.Reset(&label);
        o.AddComponent<RecordingBuildable>().journal = journal;
        return spot;
    }

    // The NormalLockObj gets no object to show, so tests read the state from the returned lock. An
    // id without a table row is allowed, which is how a missing row is tested.
    LockObject& MakeLock(int id) {
        engine::SceneObject& o = engine::SceneObject::Create("Lock_" + std::to_string(id), props);
        o.AddComponent<NormalLockObj>();
        auto& lock = o.AddComponent<LockObject>();
        lock.LockID = id;
        return lock;
    }

    // Creates the registry, which loads the spots and binds the locks on the first frame.
    SceneVariables& StartLevel() { return StartLevelIn(app, *props); }

    static SceneVariables& StartLevelIn(engine::Application& application, engine::SceneObject& root) {
        auto& registry = engine::SceneObject::Create("SceneVariables").AddComponent<SceneVariables>();
        // The root has to be set before the tick, because the registry looks under it on its first
        // frame.
        registry.SceneProps.Reset(&root);
        application.Tick(1.0f / 60);
        return registry;
    }

    // The default text "null" parses to a JSON null when nothing was saved. An empty default would
    // make parse throw.
    static nlohmann::json Record(int id) { return nlohmann::json::parse(PlayerPrefs::GetString("NULLBuildDataKey" + std::to_string(id), "null")); }
    // Cash is saved as text, and the default "0" keeps std::stod from throwing when there is no
    // entry.
    static double StoredCash() { return std::stod(PlayerPrefs::GetString("CASH_KEY", "0")); }

    static void GiveCash(double amount) { Data::Currency().AddCash(amount, "", ""); }

    // Held by the fixture and declared before the application, so the saved values outlast it and
    // can be handed to another one.
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    engine::Application app;
    std::shared_ptr<engine::MemorySink> log;
    engine::SceneObject* props = nullptr;
    std::vector<std::string> journal;
};
