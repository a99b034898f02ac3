// Walkers against the static solids as a busy level has them: the player and a crowd of customers
// walking, each a capsule body, among a grid of station solids and four walls. One fixed step of the
// physics world: every body's way checked and slid against the solids near it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

struct Level {
    Application app;
    std::vector<Rigidbody*> walkers;
    std::vector<Vec3> heading;  // what each walker's mover asks for, set again every step as the game does

    Level(int walkerCount, int solidRows) {
        for (int i = 0; i < solidRows; ++i)
            for (int j = 0; j < solidRows; ++j) {
                SceneObject& table = SceneObject::Create("Table");
                table.GetTransform().SetPosition({-12 + 24.0f * i / solidRows, 0, -12 + 24.0f * j / solidRows});
                auto& box = table.AddComponent<BoxCollider>();
                box.SetSize({1.5f, 0.85f, 1.3f});
                box.SetCenter({0, 0.425f, 0});
            }
        for (float side : {-15.5f, 15.5f}) {
            SceneObject& a = SceneObject::Create("Wall");
            a.GetTransform().SetPosition({side, 1, 0});
            a.AddComponent<BoxCollider>().SetSize({1, 2, 32});
            SceneObject& b = SceneObject::Create("Wall");
            b.GetTransform().SetPosition({0, 1, side});
            b.AddComponent<BoxCollider>().SetSize({32, 2, 1});
        }
        for (int i = 0; i < walkerCount; ++i) {
            SceneObject& w = SceneObject::Create("Walker");
            const float a = 6.2832f * static_cast<float>(i) / static_cast<float>(walkerCount);
            w.GetTransform().SetPosition({10 * std::cos(a), 0, 10 * std::sin(a)});
            auto& capsule = w.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.25f);
            capsule.SetHeight(1.8f);
            capsule.SetCenter({0, 0.9f, 0});
            auto& body = w.AddComponent<Rigidbody>();
            // Towards the middle and through it, so most of them meet a table on the way.
            heading.push_back(Vec3{-std::cos(a), 0, -std::sin(a)} * 3.0f);
            walkers.push_back(&body);
        }
        app.Tick(0.02f);
    }
};

void BM_BodiesStep(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    PhysicsWorld& world = PhysicsWorld::Current();
    int steps = 0;
    for (auto _ : state) {
        // Turned back every few seconds of walking, so the crowd stays among the tables.
        if (++steps % 200 == 0)
            for (Vec3& h : level.heading) h = h * -1.0f;
        for (size_t i = 0; i < level.walkers.size(); ++i) level.walkers[i]->SetVelocity(level.heading[i]);
        world.Step(0.02f);
    }
}
BENCHMARK(BM_BodiesStep)->Args({1, 4})->Args({30, 4})->Args({30, 10})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
