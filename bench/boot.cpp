// Boot from an empty save to the first level loaded and walkable: the runner's boot, then frames until
// the level's navigation mesh stands. With the level's tile cache as shipped beside the scene, and with
// the cache file moved out of the way first, so every tile is built by Recast as on a first boot.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Runner.h"
#include "game/simulation/NavLevel.h"

namespace {

const std::filesystem::path kCache = RESTAURANT_SOURCE_DIR "/data/Scenes/LEVEL_1.navtiles";

void BootOnce(const std::filesystem::path& dir, long& frames) {
    std::filesystem::remove_all(dir);
    restaurant::Runner runner(restaurant::RunOptions::Parse(
        {"--headless", "--seconds", "60", "--save-dir", (dir / "save").string()}));
    runner.Boot();
    for (;;) {
        NavLevel* level = NavLevel::Current();
        if (level && !level->System().Mesh().HasDirtyTiles() && level->System().Mesh().TileCount() > 0) break;
        if (!runner.Step()) break;
        ++frames;
    }
    runner.Finish();
}

void BM_BootToLoadedLevel(benchmark::State& state) {
    const bool cold = state.range(0) == 0;
    const auto dir = std::filesystem::temp_directory_path() / ("restaurant-bench-boot-" + std::to_string(::getpid()));
    const std::filesystem::path aside = dir.string() + ".navtiles";
    long frames = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            std::error_code error;
            std::filesystem::rename(kCache, aside, error);
            state.ResumeTiming();
        }
        BootOnce(dir, frames);
        if (cold) {
            state.PauseTiming();
            std::error_code error;
            std::filesystem::rename(aside, kCache, error);  // put the shipped cache back
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(dir);
    state.SetLabel(cold ? "tiles built" : "tiles from the cache");
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BootToLoadedLevel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
