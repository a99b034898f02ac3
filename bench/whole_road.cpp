// The first level played for ten minutes of game time by the whole-road input script, headless at
// 60 frames a second from an empty save: boot, building, customers, tables, trash and cash together.
// Besides the whole run, "steady_frame" is the main thread's CPU time a frame once the first ten
// seconds (boot and level load) are over, the figure the frame budget is set in.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Runner.h"

namespace {

constexpr long kWarmFrames = 10 * 60;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_WholeRoadTenMinutes(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("restaurant-bench-road-" + std::to_string(::getpid()));
    long frames = 0;
    long steadyFrames = 0;
    double steadySeconds = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        restaurant::Runner runner(restaurant::RunOptions::Parse(
            {"--headless", "--seconds", "600", "--seed", "1", "--save-dir", (dir / "save").string(), "--input",
             RESTAURANT_SOURCE_DIR "/tests/data/inputs/whole-road.txt"}));
        runner.Boot();
        long run = 0;
        double steadyStart = 0;
        for (;;) {
            if (run == kWarmFrames) steadyStart = ThreadCpuSeconds();
            if (!runner.Step()) break;
            ++run;
        }
        if (run > kWarmFrames) {
            steadySeconds += ThreadCpuSeconds() - steadyStart;
            steadyFrames += run - kWarmFrames;
        }
        frames += run;
        runner.Finish();
    }
    std::filesystem::remove_all(dir);
    state.SetItemsProcessed(frames);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // Seconds a frame, shown with an SI prefix (u for microseconds).
    state.counters["steady_frame"] = steadyFrames > 0 ? steadySeconds / static_cast<double>(steadyFrames) : 0.0;
    state.counters["real_time_x"] =
        steadySeconds > 0 ? static_cast<double>(steadyFrames) / 60.0 / steadySeconds : 0.0;
}
BENCHMARK(BM_WholeRoadTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
