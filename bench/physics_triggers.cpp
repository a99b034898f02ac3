// Trigger detection as the first level has it: a row of station volumes that each ask for the
// "Player" tag, a few of them touched by the player's capsule. A step with the player standing still
// and one with the player walking (its capsule rebuilt), each the physics world's fixed step alone.
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace engine;

// Hears the stays, as a table or a cleaning zone does.
struct StayCounter : Component {
    long stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};

struct Level {
    Application app;
    SceneObject& player = SceneObject::Create("Player");

    explicit Level(int stations) {
        player.SetTag("Player");
        player.AddComponent<CapsuleCollider>();
        for (int i = 0; i < 8; ++i) player.AddComponent<Component>();  // the player's other behaviours
        for (int i = 0; i < stations; ++i) {
            SceneObject& station = SceneObject::Create("Station");
            station.GetTransform().SetPosition({static_cast<float>(i) * 1.5f, 0, 2});
            auto& box = station.AddComponent<BoxCollider>();
            box.SetSize({2, 2, 3});
            box.SetTrigger(true);
            box.SetFilter({"Player", "", ~0u});
            station.AddComponent<StayCounter>();
        }
        player.GetTransform().SetPosition({1, 0, 0.6f});  // within reach of two stations
        app.Tick(0.02f);
    }
};

void BM_TriggerStepStill(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    PhysicsWorld& world = PhysicsWorld::Current();
    for (auto _ : state) world.Step(0.02f);
    state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(BM_TriggerStepStill)->Arg(30)->Arg(300)->Unit(benchmark::kNanosecond);

void BM_TriggerStepWalking(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    PhysicsWorld& world = PhysicsWorld::Current();
    Transform& t = level.player.GetTransform();
    float x = 1;
    for (auto _ : state) {
        // Back and forth along the row, never leaving the first stations.
        x = x > 2.5f ? 1.0f : x + 0.01f;
        t.SetPosition({x, 0, 0.6f});
        world.Step(0.02f);
    }
    state.counters["contacts"] = static_cast<double>(world.ContactCount());
}
BENCHMARK(BM_TriggerStepWalking)->Arg(30)->Arg(300)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
