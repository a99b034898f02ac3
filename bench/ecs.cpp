// Walking and changing the simulation world at the scale of a busy level and beyond.
#include <benchmark/benchmark.h>

#include "engine/ecs/World.h"

namespace {

using engine::ecs::Exc;
using engine::ecs::Inc;
using engine::ecs::World;

struct Position {
    float x, y, z;
};
struct Velocity {
    float x, y, z;
};
struct Frozen {};

constexpr int kEntities = 100000;

void BM_WalkTwoComponentFilter(benchmark::State& state) {
    World world;
    for (int i = 0; i < kEntities; ++i) {
        const int entity = world.NewEntity();
        world.Add<Position>(entity);
        world.Add<Velocity>(entity) = {1.0f, 0.0f, 0.5f};
    }
    auto& moving = world.Filter<Inc<Position, Velocity>, Exc<Frozen>>();
    for (auto _ : state) {
        for (int entity : moving) {
            Position& p = world.Get<Position>(entity);
            const Velocity& v = world.Get<Velocity>(entity);
            p.x += v.x * 0.02f;
            p.y += v.y * 0.02f;
            p.z += v.z * 0.02f;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_WalkTwoComponentFilter)->Unit(benchmark::kMicrosecond);

// Each iteration adds Frozen to every entity and deletes it again, with the walked filter and one
// more filter watching the type, as the movement systems do.
void BM_AddAndDeleteComponent(benchmark::State& state) {
    World world;
    for (int i = 0; i < kEntities; ++i) {
        const int entity = world.NewEntity();
        world.Add<Position>(entity);
        world.Add<Velocity>(entity);
    }
    world.Filter<Inc<Position, Velocity>, Exc<Frozen>>();
    world.Filter<Inc<Frozen>>();
    for (auto _ : state) {
        for (int entity = 0; entity < kEntities; ++entity) world.Add<Frozen>(entity);
        for (int entity = 0; entity < kEntities; ++entity) world.Delete<Frozen>(entity);
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 2);
}
BENCHMARK(BM_AddAndDeleteComponent)->Unit(benchmark::kMicrosecond);

// The same without any filter watching, the cost of the pools alone.
void BM_AddAndDeleteUnwatchedComponent(benchmark::State& state) {
    World world;
    for (int i = 0; i < kEntities; ++i) world.NewEntity();
    for (auto _ : state) {
        for (int entity = 0; entity < kEntities; ++entity) world.Add<Velocity>(entity);
        for (int entity = 0; entity < kEntities; ++entity) world.Delete<Velocity>(entity);
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 2);
}
BENCHMARK(BM_AddAndDeleteUnwatchedComponent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
