// Frame-loop overhead: one frame over N live objects that each have an update hook.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += engine::Time::DeltaTime(); }
};

void BM_FrameWithUpdateHooks(benchmark::State& state) {
    engine::Application app;
    for (int i = 0; i < state.range(0); ++i) engine::SceneObject::Create("o").AddComponent<Spinner>();
    app.Tick(0.02f);
    for (auto _ : state) app.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdateHooks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
