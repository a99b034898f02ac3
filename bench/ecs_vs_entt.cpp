// The simulation world's walks and changes side by side with EnTT's non-owning groups on the same data,
// in one run, with the ratio of each pair printed at the end (ours / EnTT in CPU time; below 1 we are
// faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include <entt.hpp>

#include "engine/ecs/World.h"

namespace {

using engine::ecs::Exc;
using engine::ecs::Inc;

struct Position {
    float x, y, z;
};
struct Velocity {
    float x, y, z;
};
struct Frozen {};

constexpr int kEntities = 100000;

template <class P, class V>
void Move(P& p, const V& v) {
    p.x += v.x * 0.02f;
    p.y += v.y * 0.02f;
    p.z += v.z * 0.02f;
}

// [SECTION] walk: two included types, one excluded, read both

void BM_Walk_Ours(benchmark::State& state) {
    engine::ecs::World world;
    for (int i = 0; i < kEntities; ++i) {
        const int entity = world.NewEntity();
        world.Add<Position>(entity);
        world.Add<Velocity>(entity) = {1.0f, 0.0f, 0.5f};
    }
    auto& moving = world.Filter<Inc<Position, Velocity>, Exc<Frozen>>();
    for (auto _ : state) {
        for (int entity : moving) Move(world.Get<Position>(entity), world.Get<Velocity>(entity));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_Walk_Ours)->Unit(benchmark::kMicrosecond);

void BM_Walk_EnTT(benchmark::State& state) {
    entt::registry registry;
    for (int i = 0; i < kEntities; ++i) {
        const auto entity = registry.create();
        registry.emplace<Position>(entity);
        registry.emplace<Velocity>(entity, 1.0f, 0.0f, 0.5f);
    }
    auto moving = registry.group<>(entt::get<Position, Velocity>, entt::exclude<Frozen>);
    for (auto _ : state) {
        for (const auto entity : moving) {
            auto [p, v] = moving.get<Position, Velocity>(entity);
            Move(p, v);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_Walk_EnTT)->Unit(benchmark::kMicrosecond);

// [SECTION] add and delete a type that two filters watch

void BM_AddDelete_Ours(benchmark::State& state) {
    engine::ecs::World world;
    for (int i = 0; i < kEntities; ++i) {
        const int entity = world.NewEntity();
        world.Add<Position>(entity);
        world.Add<Velocity>(entity);
    }
    world.Filter<Inc<Position, Velocity>, Exc<Frozen>>();
    world.Filter<Inc<Position, Frozen>>();
    for (auto _ : state) {
        for (int entity = 0; entity < kEntities; ++entity) world.Add<Frozen>(entity);
        for (int entity = 0; entity < kEntities; ++entity) world.Delete<Frozen>(entity);
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 2);
}
BENCHMARK(BM_AddDelete_Ours)->Unit(benchmark::kMicrosecond);

void BM_AddDelete_EnTT(benchmark::State& state) {
    entt::registry registry;
    std::vector<entt::entity> entities;
    for (int i = 0; i < kEntities; ++i) {
        const auto entity = registry.create();
        registry.emplace<Position>(entity);
        registry.emplace<Velocity>(entity);
        entities.push_back(entity);
    }
    registry.group<>(entt::get<Position, Velocity>, entt::exclude<Frozen>);
    registry.group<>(entt::get<Position, Frozen>);
    for (auto _ : state) {
        for (const auto entity : entities) registry.emplace<Frozen>(entity);
        for (const auto entity : entities) registry.remove<Frozen>(entity);
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 2);
}
BENCHMARK(BM_AddDelete_EnTT)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then ours / EnTT for each pair of runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the pair; a single run stands for itself. CPU time, as
        // both sides run on one thread and a busy machine stretches wall time unevenly.
        for (const Run& run : runs)
            if (run.aggregate_name.empty() || run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* work : {"Walk", "AddDelete"}) {
            const std::string ours = std::string("BM_") + work + "_Ours", theirs = std::string("BM_") + work + "_EnTT";
            if (!times_.count(ours) || !times_.count(theirs)) continue;
            std::printf("%-10s ours / EnTT = %.2f\n", work, times_[ours] / times_[theirs]);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
