// The first level at its busiest: every build spot built and upgraded to its last level, the staff
// working, the production line and kitchen inputs full and customers in every seat. The zones are
// opened and cleared as a player does it, by the clear-zones input script (about seven minutes of
// game time), so that their tables take part; the counter's customers are then let sit in every zone
// (the shipped counter serves the start area only, the zones' tables wait for table orders). After a
// warm-up of two minutes of game time, each iteration times one more minute of frames at 60 a second.
// The counters tell how full the seats were over the timed frames (peak, mean and at the end).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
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
#include "game/framework/Managers.h"

namespace {

constexpr int FramesPerMinute = 60 * 60;

void BuildEverything() {
    for (int pass = 0; pass < 4; ++pass)
        for (BuildableObject* build : engine::SceneObject::FindObjectsOfType<BuildableObject>(true))
            if (build->BuildConfig() && !build->IsLevelMax()) build->BuildComplete();
}

// Tops the kitchens' inputs and the counter's shelves up, as carrying staff and the player would.
void FillKitchenInputs() {
    for (Counter_Marvok* counter : engine::SceneObject::FindObjectsOfType<Counter_Marvok>())
        for (auto& shelf : counter->storages)
            while (shelf && shelf->GetItemType() != ItemType::NULL_ && !shelf->IsFull())
                shelf->Store(&Managers::Resource().Create("Item/" + ItemTypeName(shelf->GetItemType())));
    for (ChefTable_Mutiple* kitchen : engine::SceneObject::FindObjectsOfType<ChefTable_Mutiple>()) {
        SingleStorageGroup* group = kitchen->inputStorageGroup.Get();
        if (!group) continue;
        for (auto& member : group->itemStorages)
            while (member && !member->IsFull())
                member->Store(&Managers::Resource().Create("Item/" + ItemTypeName(member->itemType)));
    }
}

// Every counter's customers may sit in every area of the level.
void ServeEveryArea() {
    for (Counter_Marvok* counter : engine::SceneObject::FindObjectsOfType<Counter_Marvok>())
        counter->counterServeArea = {Area::StartArea, Area::Area1, Area::Area2};
}

struct Seats {
    std::vector<EatInSystem::EatInChair*> chairs;
    long frames = 0, takenSum = 0;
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
        ++frames;
    }
};

void BM_BusyFirstLevel(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("restaurant-bench-busy-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    restaurant::Runner runner(restaurant::RunOptions::Parse(
        {"--headless", "--seconds", "100000", "--seed", "1", "--save-dir", (dir / "save").string(), "--input",
         RESTAURANT_SOURCE_DIR "/tests/data/inputs/clear-zones.txt"}));
    runner.Boot();
    // Once the level is loaded, before the first customer comes.
    for (int i = 0; i < 2 * 60; ++i) runner.Step();
    ServeEveryArea();
    for (int i = 0; i < 418 * 60; ++i) runner.Step();
    Data::Currency().AddCash(100000, "Money_Gain", "Bench");
    BuildEverything();
    for (int i = 0; i < 2 * FramesPerMinute; ++i) {
        if (i % 60 == 0) FillKitchenInputs();
        runner.Step();
    }
    Seats seats{engine::SceneObject::FindObjectsOfType<EatInSystem::EatInChair>()};
    long frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < FramesPerMinute; ++i) {
            if (i % 60 == 0) FillKitchenInputs();
            runner.Step();
            seats.Sample();
        }
        frames += FramesPerMinute;
    }
    state.counters["seats"] = static_cast<double>(seats.chairs.size());
    state.counters["peakSeatsTaken"] = seats.peak;
    state.counters["meanSeatsTaken"] = static_cast<double>(seats.takenSum) / static_cast<double>(std::max(1L, seats.frames));
    state.counters["seatsTakenAtEnd"] = seats.taken;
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
