// One frame of the level's simulation world (change-state, update and physics groups, with the level
// navigation and item flights) while walkers go back and forth between two points around a grid of
// obstacles and pairs of carriers hand items to each other, one item per pair and frame.
//
// The walkers' frame is a fixed workload: every walker has its path before the timing starts and
// the timed frames (two seconds of game time) end before the shortest trip does, so the figure is
// the cost of following paths and scales with the walkers alone. Path searches, which the frame
// budget spreads over frames, are timed on their own: a frame in which a fixed number of walkers
// set off again, each search run within that frame.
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

    // Runs frames with no search budget until every walker has its path.
    void FindAllPaths() {
        engine::nav::NavSystem& nav = NavLevel::Current()->System();
        const int budget = nav.SearchesPerUpdate();
        nav.SetSearchesPerUpdate(0);
        // The requests become searches in the first frame; the paths are taken up in the next.
        do Frame();
        while (nav.PendingSearchCount() > 0);
        for (int i = 0; i < 2; ++i) Frame();
        nav.SetSearchesPerUpdate(budget);
    }

    // Sends the next `count` walkers (in turn) again to the end they are walking to, each with a new
    // search; none of them is brought nearer an arrival.
    void Resend(int count) {
        for (int i = 0; i < count; ++i) Send(walkers_[nextResend_++ % walkers_.size()]);
    }

    size_t PendingSearches() const { return NavLevel::Current()->System().PendingSearchCount(); }
    long Arrivals() const { return arrivals_; }

    void Frame() {
        app_.Tick(kFrame);
        for (Walker& w : walkers_) {
            if (!w.arrived) continue;
            w.arrived = false;
            ++arrivals_;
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
            moving += world_->EcsWorld().Has<Ecs::Path>(w.entity) ? 1 : 0;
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
        // Spread over the floor; each walks 36 m to 92 m past several blocks and back (30 m or 60 m
        // along x, 20 m or 70 m along z), which takes at least twelve seconds.
        const int cx = (i * 7) % 18;
        const int cz = (i * 11) % 18;
        auto at = [](int cell) { return 5.0f + static_cast<float>(cell % 18) * 5.0f; };
        const Vec3 a{at(cx), 0, at(cz)};
        const Vec3 b{at(cx + 6), 0, at(cz + 4)};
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
    long arrivals_ = 0;
    size_t nextResend_ = 0;
};

constexpr int kTimedFrames = 120;  // two seconds: the shortest trip takes twelve

void BM_SimulationWorldFrame(benchmark::State& state) {
    auto level = std::make_unique<Level>(static_cast<int>(state.range(0)));
    level->Start();
    level->FindAllPaths();
    const int moving = level->Moving();
    if (moving < state.range(0)) state.SkipWithError("every walker should have a path before the timing");
    state.counters["moving"] = moving;
    const long turnsBefore = level->Turns();
    const long arrivalsBefore = level->Arrivals();
    for (auto _ : state) level->Frame();
    if (level->Turns() == turnsBefore) state.SkipWithError("the stacks do not move");
    if (level->Arrivals() != arrivalsBefore || level->PendingSearches() > 0)
        state.SkipWithError("a walker arrived or searched during the timing: the workload was not fixed");
    state.counters["stackTurns"] = static_cast<double>(level->Turns() - turnsBefore);
    state.counters["per_walker"] = benchmark::Counter(static_cast<double>(state.iterations()) * state.range(0),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SimulationWorldFrame)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedFrames)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// A frame in which the search budget is spent: 16 walkers of 2,000 search their way again each
// frame, so every frame runs 16 searches (those of the walkers sent the frame before).
void BM_SearchBudgetFrame(benchmark::State& state) {
    auto level = std::make_unique<Level>(2000);
    level->Start();
    level->FindAllPaths();
    const int searches = static_cast<int>(state.range(0));
    NavLevel::Current()->System().SetSearchesPerUpdate(searches);
    for (auto _ : state) {
        level->Resend(searches);
        level->Frame();
    }
    // The searches of the last frame's walkers run in the next frame.
    state.counters["pending"] = static_cast<double>(level->PendingSearches());
    if (level->PendingSearches() > static_cast<size_t>(searches)) state.SkipWithError("searches were left waiting");
    state.counters["searches"] = searches;
}
BENCHMARK(BM_SearchBudgetFrame)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
