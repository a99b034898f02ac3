/*
 * Runs one timer per restocking entity and calls its counter when the interval is exceeded.
 */
#include "game/simulation/AddStoreItemSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/stations/Counter_Marvok.h"

namespace Project::GamePlay::Ecs {

void AddStoreItemSystem::Init(engine::ecs::World& world) {
    counters_ = &world.Filter<engine::ecs::Inc<AddStoreItem>>();
    RunsOn(*counters_);
}

void AddStoreItemSystem::Run(engine::ecs::World& world) {
    for (int entity : *counters_) {
        AddStoreItem& restock = world.Get<AddStoreItem>(entity);
        restock.timer += engine::Time::DeltaTime();
        // With an interval of 2 s and frames of 0.5 s, the fourth frame only equals it; the fifth
        // restocks at 2.5 s.
        if (restock.timer <= restock.time) continue;
        restock.timer = 0;
        if (Counter_Marvok* counter = world.Get<Counter>(entity).counter.Get()) counter->RestockOnce();
    }
}

}  // namespace Project::GamePlay::Ecs
