// One frame of mowing a full overgrown zone: the removal step's query of the square under the mower,
// the grass interaction's cell queries and property-block writes round it, and the floor brush's
// paint, with the mower moving along a row. The zone stays full, so each frame sees every object.
#include <benchmark/benchmark.h>

#include "engine/anim/PaintLayer.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/areaclean/GrassAreaObjGenerator.h"
#include "game/areaclean/GrassInteraction.h"
#include "game/areaclean/QuadtreeContainer.h"
#include "game/config/Config.h"
#include "game/framework/GameTypes.h"

namespace {

void BM_MowFullZoneFrame(benchmark::State& state) {
    engine::Application app;
    RegisterGameTypes();
    Config::LoadCFG();
    engine::SceneObject& zone = engine::SceneObject::Create("Zone");
    zone.AddComponent<engine::BoxCollider>().SetSize({28, 2, 11});
    auto& container = zone.AddComponent<QuadtreeContainer>();
    auto& generator = zone.AddComponent<GrassAreaObjGenerator>();
    generator.grassPrefabs = {"Prefabs/Zones/GrassTuft"};
    auto& interaction = zone.AddComponent<GrassInteraction>();
    interaction.interactionRadius = 3;
    interaction.Initialize();
    generator.Generate(static_cast<int>(state.range(0)));
    auto& floor = engine::SceneObject::Create("Floor").AddComponent<engine::PaintLayer>();
    floor.Resize(64, 64);
    floor.SetRect({}, {28, 11});

    float x = -13;
    size_t found = 0;
    for (auto _ : state) {
        engine::Vec3 p{x, 0.3f, 0};
        found += container.Query({p.x - 2, p.z - 2, 4, 4}).size();
        interaction.UpdateGrassInteraction(p);
        floor.EraseCircleAt(p, 1.3f);
        x = x > 13 ? -13 : x + 0.05f;
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MowFullZoneFrame)->Arg(160)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
