// What an idle window costs the machine: the open first level left standing in a window (of the
// default size and a small one, both of a phone's shape), its steps kept to the wall clock (as a
// player's window runs) or running free (each step drawn as soon as the last frame is shown, which
// is what a driver that ignores vsync gives without pacing). Counters: "cores", the process's CPU
// seconds (the software GL driver's threads included) per wall second; "speed", game seconds per
// wall second; "steps", fixed steps per wall second. Needs a display (e.g. xvfb-run); skipped
// without one.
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

std::unique_ptr<restaurant::Runner> OpenLevel(bool paced, int width) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("restaurant-bench-pacing-" + std::to_string(paced) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto script = dir / "open.txt";
    std::ofstream(script) << "0 call tutorial 0\n";
    restaurant::RunOptions options = restaurant::RunOptions::Parse(
        {"--seconds", "100000", "--save-dir", (dir / "save").string(), "--input", script.string()});
    options.keepToWallClock = paced;
    options.windowWidth = width;
    options.windowHeight = width * 16 / 9;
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
    auto runner = OpenLevel(paced, static_cast<int>(state.range(1)));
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
// The default window, and a small one whose frames cost the software driver little, so free frames
// come much faster than the display's rate.
BENCHMARK(BM_IdleWindowSecond)
    ->ArgNames({"paced", "width"})
    ->ArgsProduct({{1, 0}, {405, 180}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
