// Path queries and tile rebuilds on a 100 m x 100 m floor with a grid of 1 m boxes every 5 m.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace {

using engine::nav::NavBox;
using engine::nav::NavFloor;
using engine::nav::NavMesh;
using engine::nav::NavObstacle;
using engine::nav::NavPoint;

// Boxes are given as centre and half extents: the floor centred at 50 with half size 50 spans 0 to
// 100 in x and z, with its top at y = 0. The tiles are built before returning, so callers can
// query at once.
void AddHall(NavMesh& mesh) {
    mesh.AddFloor(NavFloor{NavBox{{50, -0.05f, 50}, {50, 0.05f, 50}}});
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z) {
            // Every third row turned, so the mesh holds slanted edges as levels do.
            const float yaw = (z % 3 == 0) ? 30.0f : 0.0f;
            // Centres run from 2.5 to 97.5, and y = 0.5 with half height 0.5 rests each box on the
            // floor.
            mesh.AddObstacle(NavObstacle{NavBox{{2.5f + 5.0f * x, 0.5f, 2.5f + 5.0f * z}, {0.5f, 0.5f, 0.5f}}, yaw});
        }
    mesh.RebuildDirtyTiles();
}

std::vector<std::pair<NavPoint, NavPoint>> Requests(int count) {
    // The fixed seed gives the same pairs in every run, which keeps timings comparable.
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays in [0, 100), within the floor.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 100.0f;
    };
    std::vector<std::pair<NavPoint, NavPoint>> requests;
    // Braced lists evaluate left to right, so the order of the draws, and with it each pair, is
    // fixed.
    for (int i = 0; i < count; ++i) requests.push_back({{next(), 0, next()}, {next(), 0, next()}});
    return requests;
}

void BM_FindPathAcrossHall(benchmark::State& state) {
    NavMesh mesh;
    AddHall(mesh);
    const auto check = mesh.FindPath({1, 0, 1}, {99, 0, 99});
    // After this error the timed loop runs no iterations.
    if (check.status != engine::nav::NavPathStatus::Complete) state.SkipWithError("the hall path is not complete");
    state.counters["corners"] = static_cast<double>(check.corners.size());
    for (auto _ : state) {
        auto path = mesh.FindPath({1, 0, 1}, {99, 0, 99});
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindPathAcrossHall)->Unit(benchmark::kMicrosecond);

void BM_FindPathRandomPairs(benchmark::State& state) {
    NavMesh mesh;
    AddHall(mesh);
    const auto requests = Requests(256);
    int complete = 0;
    // Counted outside the timing; a random point can land inside a box.
    for (const auto& [from, to] : requests)
        complete += mesh.FindPath(from, to).status == engine::nav::NavPathStatus::Complete ? 1 : 0;
    state.counters["complete"] = complete;
    std::size_t i = 0;
    for (auto _ : state) {
        // Wraps around: iteration 256 takes pair 0 again.
        const auto& [from, to] = requests[i++ % requests.size()];
        auto path = mesh.FindPath(from, to);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_FindPathRandomPairs)->Unit(benchmark::kMicrosecond);

void BM_BuildHall(benchmark::State& state) {
    for (auto _ : state) {
        NavMesh mesh;
        AddHall(mesh);
        benchmark::DoNotOptimize(mesh.TileCount());
    }
    // Built once more, untimed, to read the counter.
    NavMesh mesh;
    AddHall(mesh);
    state.counters["tiles"] = mesh.TileCount();
}
BENCHMARK(BM_BuildHall)->Unit(benchmark::kMillisecond);

void BM_SwitchFloorRebuild(benchmark::State& state) {
    NavMesh mesh;
    AddHall(mesh);
    // Spans x 100 to 110 and z 47 to 53, sharing the hall's edge at x = 100.
    const auto terrace = mesh.AddFloor(NavFloor{NavBox{{105, -0.05f, 50}, {5, 0.05f, 3}}}, false);
    bool active = false;
    for (auto _ : state) {
        // Flipped every pass, so the time averages switching on and off.
        active = !active;
        mesh.SetFloorActive(terrace, active);
        benchmark::DoNotOptimize(mesh.RebuildDirtyTiles());
    }
}
BENCHMARK(BM_SwitchFloorRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
