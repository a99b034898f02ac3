// The window's cost on the busy first level: the first level after the whole-road script's ten
// minutes (every spot of the script built, customers queueing, eating and leaving), then
//  - the CPU side alone: one frame's scene and UI draw lists, no GL (runs anywhere);
//  - the whole frame in a window: tick, draw lists, GL drawing and the swap (needs a display, e.g.
//    xvfb-run; skipped without one).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Runner.h"
#include "engine/anim/Visual.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Font.h"
#include "engine/render/SceneDrawListBuilder.h"
#include "engine/render/UiDrawListBuilder.h"

namespace {

constexpr int kWidth = 405, kHeight = 720;

std::unique_ptr<restaurant::Runner> BusyLevel(const std::string& name, bool windowed) {
    const auto dir = std::filesystem::temp_directory_path() / ("restaurant-bench-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    restaurant::RunOptions options = restaurant::RunOptions::Parse(
        {"--seconds", "100000", "--save-dir", (dir / "save").string(), "--input",
         RESTAURANT_SOURCE_DIR "/tests/data/inputs/whole-road.txt"});
    // The frames are timed here, and the ten minutes played first must not take ten minutes.
    options.keepToWallClock = false;
    auto runner = std::make_unique<restaurant::Runner>(options);
    if (windowed && !runner->OpenWindow()) return nullptr;
    runner->Boot();
    while (runner->App().GetTime().time < 640 && runner->Step()) {
    }
    return runner;
}

// The level's looks are still being written: every active object without one gets a box, so the
// figures hold for a level where everything is drawn.
void DressEveryObject() {
    for (engine::SceneObject* o : engine::SceneObject::AllObjects(false))
        if (!o->TryGetComponent<engine::Visual>()) o->AddComponent<engine::Visual>().shadow = o->ChildCount() == 0;
}

void BM_SceneAndUiDrawLists(benchmark::State& state) {
    auto runner = BusyLevel("lists", false);
    DressEveryObject();
    engine::render::SceneDrawListBuilder builder;
    engine::render::SceneDrawList scene;
    engine::render::DrawList2D ui;
    engine::render::Font font;
    for (auto _ : state) {
        builder.Build(kWidth, kHeight, scene);
        engine::render::BuildUiDrawList(runner->App(), kWidth, kHeight, font, ui);
        benchmark::DoNotOptimize(scene.meshes.data());
        benchmark::DoNotOptimize(ui.vertices.data());
    }
    state.counters["meshes"] = static_cast<double>(scene.meshes.size());
    state.counters["uiQuads"] = static_cast<double>(ui.indices.size() / 6);
    state.counters["objects"] = static_cast<double>(engine::SceneObject::AllObjects(false).size());
}
// Fixed iterations: each run of a benchmark plays the ten minutes first.
BENCHMARK(BM_SceneAndUiDrawLists)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_SceneDrawListOnly(benchmark::State& state) {
    auto runner = BusyLevel("scene", false);
    DressEveryObject();
    engine::render::SceneDrawListBuilder builder;
    engine::render::SceneDrawList scene;
    for (auto _ : state) {
        builder.Build(kWidth, kHeight, scene);
        benchmark::DoNotOptimize(scene.meshes.data());
    }
}
BENCHMARK(BM_SceneDrawListOnly)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// One windowed frame: the simulation's tick, then everything the window draws, then the swap.
void BM_WindowFrame(benchmark::State& state) {
    auto runner = BusyLevel("window", true);
    if (!runner) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    DressEveryObject();
    for (auto _ : state) benchmark::DoNotOptimize(runner->Step());
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
