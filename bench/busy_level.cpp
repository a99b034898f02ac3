// The first level at its busiest: every build spot built and upgraded to its last level, the staff
// working, the production line and kitchen inputs full and customers in every seat. After a warm-up
// of two minutes of game time, each iteration times one more minute of frames at 60 a second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Runner.h"
#include "engine/core/SceneObject.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/progression/BuildableObject.h"
#include "game/stations/ChefTable_Mutiple.h"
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

// Tops the kitchens' inputs up, as carrying staff and the player would.
void FillKitchenInputs() {
    for (ChefTable_Mutiple* kitchen : engine::SceneObject::FindObjectsOfType<ChefTable_Mutiple>()) {
        SingleStorageGroup* group = kitchen->inputStorageGroup.Get();
        if (!group) continue;
        for (auto& member : group->itemStorages)
            while (member && !member->IsFull())
                member->Store(&Managers::Resource().Create("Item/" + ItemTypeName(member->itemType)));
    }
}

int SeatsTaken(int& seats, int& dirty) {
    int taken = 0;
    seats = 0;
    dirty = 0;
    for (auto* chair : engine::SceneObject::FindObjectsOfType<EatInSystem::EatInChair>()) {
        ++seats;
        if (chair->chairState == EatInSystem::ChairState::HasCustomer) ++taken;
        if (chair->chairState == EatInSystem::ChairState::Dirty) ++dirty;
    }
    return taken;
}

void BM_BusyFirstLevel(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("restaurant-bench-busy-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    restaurant::Runner runner(restaurant::RunOptions::Parse(
        {"--headless", "--seconds", "100000", "--save-dir", (dir / "save").string()}));
    runner.Boot();
    for (int i = 0; i < 8 * 60; ++i) runner.Step();
    Data::Currency().AddCash(100000, "Money_Gain", "Bench");
    BuildEverything();
    for (int i = 0; i < 2 * FramesPerMinute; ++i) {
        if (i % 60 == 0) FillKitchenInputs();
        runner.Step();
    }
    long frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < FramesPerMinute; ++i) {
            if (i % 60 == 0) FillKitchenInputs();
            runner.Step();
        }
        frames += FramesPerMinute;
    }
    int seats = 0, dirty = 0;
    state.counters["seatsTaken"] = SeatsTaken(seats, dirty);
    state.counters["seats"] = seats;
    state.counters["dirtySeats"] = dirty;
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
