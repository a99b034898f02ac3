#include "game/simulation/FoodWorld.h"

#include <exception>
#include <stdexcept>

#include "engine/log/Log.h"
#include "game/simulation/SimulationSchedule.h"
#include "game/simulation/SpawnManager.h"

namespace Project::GamePlay {

void FoodWorld::Awake() {
    Init();
    // Asked for here so that the spawn manager exists before anything spawns.
    Project::Manager::SpawnManager::Instance();
}

void FoodWorld::Init() {
    DisposeEcs();
    reportedFailures_.clear();
    world = std::make_unique<engine::ecs::World>();
    changeStateSystems = std::make_unique<engine::ecs::Systems>(*world);
    AddChangeStateSystems(*changeStateSystems);
    changeStateSystems->Init();
    updateSystems = std::make_unique<engine::ecs::Systems>(*world);
    AddUpdateSystems(*updateSystems);
    updateSystems->Init();
    fixedUpdateSystems = std::make_unique<engine::ecs::Systems>(*world);
    AddFixedUpdateSystems(*fixedUpdateSystems);
    fixedUpdateSystems->Init();
}

void FoodWorld::Update() { RunGroups({changeStateSystems.get(), updateSystems.get()}); }

void FoodWorld::FixedUpdate() { RunGroups({fixedUpdateSystems.get()}); }

void FoodWorld::RunGroups(std::initializer_list<engine::ecs::Systems*> groups) {
    try {
        for (engine::ecs::Systems* group : groups)
            if (group) group->Run();
    } catch (const std::exception& e) {
        // A fault in one entity repeats every frame; one line per distinct text keeps the log usable.
        if (reportedFailures_.insert(e.what()).second) engine::Log::Error(e.what());
    }
}

void FoodWorld::OnDestroy() {
    Destroy();
    Project::Singleton<FoodWorld>::OnDestroy();
}

void FoodWorld::Destroy() {
    engine::Log::Info("FoodWorld OnDestroy");
    DisposeEcs();
}

void FoodWorld::DisposeEcs() {
    // The world is emptied first; its object is freed only after the groups are gone, since a
    // group's systems still hold it while they end.
    if (world) world->Destroy();
    std::unique_ptr<engine::ecs::World> emptied = std::move(world);
    for (auto* group : {&fixedUpdateSystems, &updateSystems, &changeStateSystems}) {
        if (!*group) continue;
        (*group)->Destroy();
        group->reset();
    }
}

engine::ecs::World& FoodWorld::EcsWorld() const {
    if (!world) throw std::logic_error("FoodWorld: the simulation world has been disposed");
    return *world;
}

}  // namespace Project::GamePlay
