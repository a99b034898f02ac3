/*
 * Calls the front customer of each counter's line at a fixed interval by setting two flags on the
 * customer's InLine record. That record is added only on arrival at a line point, so its presence
 * serves as the readiness test.
 */
#include "game/simulation/CashierSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/stations/Counter_Marvok.h"

namespace Project::GamePlay::Ecs {

void CashierSystem::Init(engine::ecs::World& world) { counters_ = &world.Filter<engine::ecs::Inc<Cahsier, LineUp>>(); }

bool CashierSystem::IsCustomerReady(engine::ecs::World& world, int customerId) { return world.Has<InLine>(customerId); }

void CashierSystem::Run(engine::ecs::World& world) {
    timer_ -= engine::Time::DeltaTime();
    if (timer_ > 0) return;
    timer_ = timeInterval;
    for (int counterEntity : *counters_) {
        // A counter serves only once it is built.
        const Counter* link = world.TryGet<Counter>(counterEntity);
        // A missing Counter record or an empty counter link does not stop the service; only a
        // known level below 1 does.
        if (link && link->counter && link->counter->Level() < 1) continue;
        const LineUp& line = world.Get<LineUp>(counterEntity);
        if (IsEmpty(line.CustomerIds)) continue;
        const engine::ecs::EntityHandle first = line.CustomerIds.front();
        // The line stores handles, so the entity is checked to be alive before its bare id is
        // used.
        if (!world.IsAlive(first) || !IsCustomerReady(world, first.id)) continue;
        InLine& inLine = world.Get<InLine>(first.id);
        // A customer already called is left alone, so the flags are set once per InLine record.
        if (inLine.isDealing) continue;
        inLine.isDealing = true;
        inLine.atLineUpFirst = true;
    }
}

}  // namespace Project::GamePlay::Ecs
