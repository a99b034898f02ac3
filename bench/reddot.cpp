// The red-dot tree: setting a leaf by a path already seen, and the once-a-frame sums of the marked
// inner nodes, for a tree the size of a full skill-group dialog (20 groups of 20 skills).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/ui/ReddotMananger.h"

namespace {

std::vector<std::string> SkillPaths() {
    std::vector<std::string> paths;
    for (int g = 0; g < 20; ++g)
        for (int s = 0; s < 20; ++s) paths.push_back("UpgradeUI/" + std::to_string(g) + "/" + std::to_string(10001 + s));
    return paths;
}

void BM_SetKnownLeaf(benchmark::State& state) {
    engine::Application app;
    ReddotMananger& tree = ReddotMananger::Instance();
    const auto paths = SkillPaths();
    for (const auto& p : paths) tree.ChangeValue(p, 0);
    size_t i = 0;
    int v = 0;
    for (auto _ : state) {
        tree.ChangeValue(paths[i], v);
        if (++i == paths.size()) {
            i = 0;
            v ^= 1;
        }
    }
}
BENCHMARK(BM_SetKnownLeaf);

// One frame in which `range` leaves changed: their sets, then the frames until the root group settles.
void BM_FrameOfChanges(benchmark::State& state) {
    engine::Application app;
    ReddotMananger& tree = ReddotMananger::Instance();
    const auto paths = SkillPaths();
    for (const auto& p : paths) tree.ChangeValue(p, 0);
    tree.Update();
    tree.Update();
    const size_t n = static_cast<size_t>(state.range(0));
    int v = 1;
    for (auto _ : state) {
        for (size_t k = 0; k < n; ++k) tree.ChangeValue(paths[k * 7 % paths.size()], v);
        tree.Update();
        tree.Update();
        v ^= 1;
    }
}
BENCHMARK(BM_FrameOfChanges)->Arg(1)->Arg(20)->Arg(400);

}  // namespace

BENCHMARK_MAIN();
