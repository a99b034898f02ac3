// The first level played for ten minutes of game time by the whole-road input script, headless at
// 60 frames a second from an empty save: boot, building, customers, tables, trash and cash together.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Runner.h"

namespace {

void BM_WholeRoadTenMinutes(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("restaurant-bench-road-" + std::to_string(::getpid()));
    long frames = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        restaurant::Runner runner(restaurant::RunOptions::Parse(
            {"--headless", "--seconds", "640", "--seed", "1", "--save-dir", (dir / "save").string(), "--input",
             RESTAURANT_SOURCE_DIR "/tests/data/inputs/whole-road.txt"}));
        runner.Boot();
        while (runner.Step()) ++frames;
        runner.Finish();
    }
    std::filesystem::remove_all(dir);
    state.SetItemsProcessed(frames);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRoadTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
