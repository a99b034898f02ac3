// One frame of the level's simulation world (change-state, update and physics groups, with the level
// navigation and item flights) while walkers go back and forth between two points around a grid of
// obstacles and pairs of carriers hand items to each other, one item per pair and frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Managers.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/NavLevel.h"
#include "game/simulation/PathSeeker.h"
#include "game/stations/Carrier.h"
#include "game/stations/StationsTypes.h"

namespace {

namespace Ecs = Project::GamePlay::Ecs;
namespace Facade = Project::Helper::EcsComponentHelper;
using engine::SceneObject;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStoragePairs = 25;
constexpr int kItemsPerPair = 5;

struct Walker {
    int entity = 0;
    SceneObject* ends[2] = {nullptr, nullptr};
    int heading = 0;
    bool arrived = false;
};

struct Exchange {
    Carrier* from = nullptr;
    Carrier* to = nullptr;
};

class Level {
public:
    explicit Level(int walkers) {
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        RegisterStationsTypes();
        BuildFloor();
        world_ = &Project::GamePlay::FoodWorld::Instance();
        for (int i = 0; i < walkers; ++i) AddWalker(i);
        for (int i = 0; i < kStoragePairs; ++i) AddPair(i);
        // Settle: the first searches and the initial stacks.
        for (int i = 0; i < 10; ++i) Frame();
    }

    // Every walker sets off for its far end.
    void Start() {
        for (Walker& w : walkers_) Send(w);
    }

    void Frame() {
        app_.Tick(kFrame);
        for (Walker& w : walkers_) {
            if (!w.arrived) continue;
            w.arrived = false;
            w.heading ^= 1;
            Send(w);
        }
        for (Exchange& e : exchanges_) {
            if (e.from->IsEmpty() && e.to->Count() == kItemsPerPair) {
                std::swap(e.from, e.to);
                ++turns_;
            }
            if (!e.from->IsEmpty()) e.from->WithdrawObjToOtherStorage(*e.to);
        }
    }

    // How often a pair's whole stack has gone across and the pair turned round.
    long Turns() const { return turns_; }

    int Moving() const {
        int moving = 0;
        for (const Walker& w : walkers_)
            moving += world_->EcsWorld().Has<Ecs::MoveTo>(w.entity) ? 1 : 0;
        return moving;
    }

private:
    // A 100 m x 100 m floor with a 1 m block every 5 m.
    void BuildFloor() {
        SceneObject& ground = SceneObject::Create("Floor");
        ground.SetTag("Ground");
        ground.GetTransform().SetPosition({50, -0.5f, 50});
        ground.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
        SceneObject& obstacles = SceneObject::Create("Obstacles");
        for (int x = 0; x < 20; ++x)
            for (int z = 0; z < 20; ++z) {
                SceneObject& block = SceneObject::Create("Block", &obstacles);
                block.GetTransform().SetPosition({2.5f + 5.0f * x, 1, 2.5f + 5.0f * z});
                block.AddComponent<engine::BoxCollider>().SetSize({1, 2, 1});
            }
        SceneObject::Create("Navigation").AddComponent<NavLevel>();
    }

    SceneObject& Point(Vec3 at) {
        SceneObject& point = SceneObject::Create("Point");
        point.GetTransform().SetPosition(at);
        return point;
    }

    void AddWalker(int i) {
        // Spread over the floor; each walks 20 m to 40 m diagonally past several blocks and back.
        const float x = 5.0f + static_cast<float>((i * 7) % 18) * 5.0f;
        const float z = 5.0f + static_cast<float>((i * 11) % 18) * 5.0f;
        const Vec3 a{x, 0, z};
        const Vec3 b{100 - z, 0, 100 - x};
        SceneObject& object = SceneObject::Create("Walker");
        object.GetTransform().SetPosition(a);
        auto& body = object.AddComponent<engine::Rigidbody>();
        auto& seeker = object.AddComponent<PathSeeker>();
        const int entity = Project::Helper::EcsEntityHelper::CreateEntity(object).entityId;
        engine::ecs::World& world = world_->EcsWorld();
        world.Add<Ecs::Move>(entity).moveSpeed = 3;
        world.Add<Ecs::Transform>(entity).transform = &object.GetTransform();
        Ecs::Rotate& rotate = world.Add<Ecs::Rotate>(entity);
        rotate.rotateSpeed = 1080;
        rotate.transform = &object.GetTransform();
        world.Add<Ecs::Rigidbody>(entity).rigidbody.Reset(&body);
        world.Add<Ecs::Seeker>(entity).seeker.Reset(&seeker);
        walkers_.push_back({entity, {&Point(a), &Point(b)}, 1, false});
    }

    void Send(Walker& w) {
        Walker* self = &w;
        Facade::MoveHelper::OverwriteMoveTo(w.entity, &w.ends[w.heading]->GetTransform(), false,
                                            [self] { self->arrived = true; });
    }

    Carrier& MakeCarrier(int i) {
        SceneObject& object = SceneObject::Create("Carrier" + std::to_string(i));
        object.GetTransform().SetPosition({static_cast<float>(i), 0, -2});
        SceneObject& base = SceneObject::Create("Base", &object);
        auto& carrier = object.AddComponent<Carrier>();
        carrier.storageBasePoint.Reset(&base);
        carrier.maxCapacity = kItemsPerPair;
        Facade::StorageHelper::CreateCarrier(carrier);
        return carrier;
    }

    void AddPair(int i) {
        Carrier& from = MakeCarrier(2 * i);
        Carrier& to = MakeCarrier(2 * i + 1);
        for (int k = 0; k < kItemsPerPair; ++k) from.Store(&Managers::Resource().Create("Item/Hamburger"));
        exchanges_.push_back({&from, &to});
    }

    engine::Application app_;
    Project::GamePlay::FoodWorld* world_ = nullptr;
    std::vector<Walker> walkers_;
    std::vector<Exchange> exchanges_;
    long turns_ = 0;
};

void BM_SimulationWorldFrame(benchmark::State& state) {
    auto level = std::make_unique<Level>(static_cast<int>(state.range(0)));
    level->Start();
    for (int i = 0; i < 5; ++i) level->Frame();
    const int moving = level->Moving();
    if (moving < state.range(0) / 2) state.SkipWithError("most walkers should have somewhere to go");
    state.counters["moving"] = moving;
    const long turnsBefore = level->Turns();
    for (auto _ : state) level->Frame();
    if (level->Turns() == turnsBefore && state.iterations() > 20) state.SkipWithError("the stacks do not move");
    state.counters["stackTurns"] = static_cast<double>(level->Turns() - turnsBefore);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulationWorldFrame)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
