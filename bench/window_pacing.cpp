// What an idle window costs the machine: the open first level left standing in a window, its
// steps kept to the wall clock (as a player's window runs) or running free (each step drawn as soon
// as the last frame is shown, which is what a driver that ignores vsync gives without pacing).
// Counters: "cores", the process's CPU seconds (the software GL driver's threads included) per wall
// second; "speed", game seconds per wall second; "steps", fixed steps per wall second. Needs a
// display (e.g. xvfb-run); skipped without one.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/Runner.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<restaurant::Runner> OpenLevel(bool paced) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("restaurant-bench-pacing-" + std::to_string(paced) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto script = dir / "open.txt";
    std::ofstream(script) << "0 call tutorial 0\n";
    restaurant::RunOptions options = restaurant::RunOptions::Parse(
        {"--seconds", "100000", "--save-dir", (dir / "save").string(), "--input", script.string()});
    options.keepToWallClock = paced;
    auto runner = std::make_unique<restaurant::Runner>(options);
    if (!runner->OpenWindow()) return nullptr;
    runner->Boot();
    // Past the boot and the level's first seconds.
    while (runner->App().GetTime().time < 3 && runner->Step()) {
    }
    return runner;
}

// One iteration: one wall second of the standing level.
void BM_IdleWindowSecond(benchmark::State& state) {
    const bool paced = state.range(0) != 0;
    auto runner = OpenLevel(paced);
    if (!runner) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    double cpu = 0, wall = 0, game = 0, frames = 0;
    for (auto _ : state) {
        const double cpu0 = ProcessCpuSeconds(), wall0 = WallSeconds();
        const double game0 = runner->App().GetTime().time;
        const auto frames0 = runner->App().GetTime().frameCount;
        while (WallSeconds() - wall0 < 1.0) runner->Step();
        cpu += ProcessCpuSeconds() - cpu0;
        wall += WallSeconds() - wall0;
        game += runner->App().GetTime().time - game0;
        frames += static_cast<double>(runner->App().GetTime().frameCount - frames0);
    }
    state.counters["cores"] = cpu / wall;
    state.counters["speed"] = game / wall;
    state.counters["steps"] = frames / wall;
    runner->Finish();
}
BENCHMARK(BM_IdleWindowSecond)->ArgName("paced")->Arg(1)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
