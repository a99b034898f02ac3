// The first level at its busiest: every build spot built and upgraded to its last level, the staff
// working, the production line feeding the kitchen and the counter's line full. The zones are opened
// and cleared as a player does it, by the clear-zones input script (about seven minutes of game time),
// so that their tables take part, and the counter's customers may sit in every zone. What a player
// would do meanwhile is done by hand: raw goods carried from the machine to the kitchen, the floor
// grass kept mown; and staff are hired beside the level's one, a staff member per table. After a
// warm-up of two minutes of game time, each iteration times one more minute of frames at 60 a second.
// The level's one counter seats about sixteen customers a minute, which keeps only four seats busy with
// the shipped four-second meals; the benchmark plays a copy of the game data whose first-level meals
// last a minute, so that every seat is taken. The counters tell how full the seats and the line were
// over the timed frames.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/SceneObject.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/progression/BuildableObject.h"
#include "game/stations/ChefTable_Mutiple.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/ProductionMachine.h"
#include "game/stations/Cleaner.h"
#include "game/simulation/BehaviourTree/StaffBehaviour.h"
#include "game/simulation/EcsComponentHelper.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "game/framework/Managers.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/LineComponents.h"

namespace {

constexpr int FramesPerMinute = 60 * 60;
constexpr size_t kTablesPerStaff = 1;
constexpr double kBusyMealSeconds = 120;

// A copy of the shipped game data under `dir` whose first-level meals last kBusyMealSeconds.
std::filesystem::path BusyData(const std::filesystem::path& dir) {
    const std::filesystem::path data = dir / "data";
    std::filesystem::create_directories(dir);
    std::filesystem::copy(RESTAURANT_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
    const std::filesystem::path table = data / "Resources/cfg/json/global_tblevelbase.json";
    engine::Json rows = engine::Json::parse(std::ifstream(table));
    for (engine::Json& row : rows)
        if (row.at("levelId") == 1) row["customerEatTime"] = kBusyMealSeconds;
    std::ofstream(table) << rows.dump(1);
    return data;
}

void BuildEverything() {
    for (int pass = 0; pass < 4; ++pass)
        for (BuildableObject* build : engine::SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (build->BuildConfig() && !build->IsLevelMax()) build->BuildComplete();
}

// Carries what the production machines made to the kitchens' input trays of that type, as the player
// does on the level (the staff serve, take trash and wipe; raw goods go by hand).
void CarryRawGoods() {
    for (ProductionMachine* machine : engine::SceneObject::FindObjectsOfType<ProductionMachine>()) {
        NormalStorage* made = machine->outputStorage.Get();
        if (!made) continue;
        for (ChefTable_Mutiple* kitchen : engine::SceneObject::FindObjectsOfType<ChefTable_Mutiple>()) {
            SingleStorageGroup* group = kitchen->inputStorageGroup.Get();
            if (!group) continue;
            for (auto& tray : group->itemStorages)
                while (tray && tray->itemType == machine->outputItemType && !tray->IsFull() && !made->IsEmpty())
                    if (engine::SceneObject* item = made->Withdraw()) tray->Store(item);
        }
    }
}

// The level ships one staff member, at home in the start area; one serves and clears about two tables
// at the pace customers arrive. The benchmark hires more from the level's staff template, with the
// stats of the upgraded home, the level's staff graph and a pair of tables each, so that every seat
// turns over while no player plays.
void HireStaff() {
    EatInSystem::Cleaner* own = engine::SceneObject::FindObjectOfType<EatInSystem::Cleaner>();
    if (!own) return;
    std::vector<EatInSystem::EatInTable*> tables = engine::SceneObject::FindObjectsOfType<EatInSystem::EatInTable>();
    std::vector<engine::Ref<EatInSystem::EatInTable>> all(tables.begin(), tables.end());
    own->servingTables = all;
    for (size_t first = 0; first < tables.size(); first += kTablesPerStaff) {
        auto& staff = engine::Resources::Current().Instantiate("Prefabs/Staff/Cleaner").GetComponent<EatInSystem::Cleaner>();
        staff.Owner().SetName("BenchStaff" + std::to_string(first));
        staff.cleanType = own->cleanType;
        staff.Owner().GetComponent<Project::GamePlay::BehaviourTree::StaffBehaviour>().graph =
            own->Owner().GetComponent<Project::GamePlay::BehaviourTree::StaffBehaviour>().graph;
        staff.serviceArea = own->serviceArea;
        staff.servingTables.assign(all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(std::min(first + kTablesPerStaff, all.size())));
        staff.Owner().GetTransform().SetPosition(tables[first]->Owner().GetTransform().Position());
        staff.InitStat(own->assistantStat.BaseValue());
        staff.SetIdlePoint(own->IdlePoint());
        Project::Helper::EcsComponentHelper::CleanerHelper::CreateCleaner(staff);
        staff.StartWorking();
    }
}

// The floor grass is mown and grows no more: a player mows it when it refuses seats, which the
// benchmark leaves out.
void MowFloors() {
    if (InLoopGrassManager* grass = InLoopGrassManager::Instance()) {
        grass->EnableGrowGrass = false;
        grass->CleanAllActiveGrass(false);
    }
}

// Every counter's customers may sit in every area of the level.
void ServeEveryArea() {
    for (Counter_Marvok* counter : engine::SceneObject::FindObjectsOfType<Counter_Marvok>())
        counter->counterServeArea = {Area::StartArea, Area::Area1, Area::Area2};
}

// How full the seats and the counters' lines were over the timed frames.
struct Fullness {
    std::vector<EatInSystem::EatInChair*> chairs;
    std::vector<Counter_Marvok*> counters;
    long frames = 0, takenSum = 0, allTakenFrames = 0, lineSum = 0, fullLineFrames = 0;
    int peak = 0, taken = 0, dirty = 0;

    void Sample() {
        taken = 0;
        dirty = 0;
        for (const EatInSystem::EatInChair* chair : chairs) {
            if (chair->chairState == EatInSystem::ChairState::HasCustomer) ++taken;
            if (chair->chairState == EatInSystem::ChairState::Dirty) ++dirty;
        }
        peak = std::max(peak, taken);
        takenSum += taken;
        allTakenFrames += taken == static_cast<int>(chairs.size());
        engine::ecs::World& world = *Project::GamePlay::FoodWorld::Instance().world;
        for (const Counter_Marvok* counter : counters) {
            const auto* line = counter->EntityId() >= 0 ? world.TryGet<Project::GamePlay::Ecs::LineUp>(counter->EntityId()) : nullptr;
            if (!line) continue;
            lineSum += line->LineLength();
            fullLineFrames += line->IsLineFull();
        }
        ++frames;
    }
};

void BM_BusyFirstLevel(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("restaurant-bench-busy-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const std::filesystem::path data = BusyData(dir);
    restaurant::Runner runner(restaurant::RunOptions::Parse(
        {"--headless", "--seconds", "100000", "--seed", "1", "--save-dir", (dir / "save").string(), "--data-dir", data.string(), "--input",
         RESTAURANT_SOURCE_DIR "/tests/data/inputs/clear-zones.txt"}));
    runner.Boot();
    // Once the level is loaded, before the first customer comes.
    for (int i = 0; i < 2 * 60; ++i) runner.Step();
    ServeEveryArea();
    for (int i = 0; i < 418 * 60; ++i) runner.Step();
    Data::Currency().AddCash(100000, "Money_Gain", "Bench");
    BuildEverything();
    HireStaff();
    MowFloors();
    for (int i = 0; i < 2 * FramesPerMinute; ++i) {
        if (i % 60 == 0) CarryRawGoods();
        runner.Step();
    }
    Fullness seats{engine::SceneObject::FindObjectsOfType<EatInSystem::EatInChair>(),
                   engine::SceneObject::FindObjectsOfType<Counter_Marvok>()};
    long frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < FramesPerMinute; ++i) {
            if (i % 60 == 0) CarryRawGoods();
            runner.Step();
            seats.Sample();
        }
        frames += FramesPerMinute;
    }
    state.counters["seats"] = static_cast<double>(seats.chairs.size());
    state.counters["peakSeatsTaken"] = seats.peak;
    state.counters["meanSeatsTaken"] = static_cast<double>(seats.takenSum) / static_cast<double>(std::max(1L, seats.frames));
    state.counters["allSeatsTakenFrames"] = static_cast<double>(seats.allTakenFrames);
    state.counters["seatsTakenAtEnd"] = seats.taken;
    const double lines = static_cast<double>(std::max(1L, seats.frames * static_cast<long>(seats.counters.size())));
    state.counters["meanLineLength"] = static_cast<double>(seats.lineSum) / lines;
    state.counters["fullLineShare"] = static_cast<double>(seats.fullLineFrames) / lines;
    state.counters["dirtySeatsAtEnd"] = seats.dirty;
    // Seconds a frame, shown with an SI prefix (u for microseconds).
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(frames);
    runner.Finish();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BusyFirstLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
