/*
 * Tracks what a staff entity is doing through its components: MoveToTarget marks a walk and
 * FillingCor a timed wait, and Busy tests for either. Walk and Wait add the marker and hand over a
 * callback that continues the loop later. Claim and Release handle the link between a table and a
 * staff object, which is stored on both sides.
 */
#include "game/simulation/StaffLoopHelper.h"

#include <utility>

#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/StationComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/simulation/TimerComponents.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Helper::EcsComponentHelper;

EatInSystem::Cleaner* StaffLoopHelper::Staff(engine::ecs::World& world, int entity) {
    const Ecs::Cleaner* link = world.TryGet<Ecs::Cleaner>(entity);
    return link ? link->cleaner.Get() : nullptr;
}

// The kind is read from absence: an entity without TableOrder counts as a trash cleaner.
bool StaffLoopHelper::IsTrashCleaner(engine::ecs::World& world, int entity) { return !world.Has<TableOrder>(entity); }

bool StaffLoopHelper::Busy(engine::ecs::World& world, int entity) {
    return world.Has<MoveToTarget>(entity) || world.Has<FillingCor>(entity);
}

void StaffLoopHelper::Walk(engine::ecs::World& world, int entity, engine::SceneObject& point, bool rotate) {
    world.GetOrAdd<MoveToTarget>(entity);
    engine::ecs::World* w = &world;
    const engine::ecs::EntityHandle handle = world.Handle(entity);
    // The callback may run after the world or entity is gone. The world pointer is compared with
    // the current FoodWorld's before it is used, and the handle tells this entity from a later one
    // with the same id.
    Facade::MoveHelper::OverwriteMoveTo(entity, Facade::ToTransformRef(&point), rotate, [w, handle] {
        FoodWorld* food = FoodWorld::TryInstance();
        if (food && food->world.get() == w && w->IsAlive(handle)) w->DeleteIfPresent<MoveToTarget>(handle.id);
    });
}

void StaffLoopHelper::Wait(engine::ecs::World& world, int entity, float seconds, std::function<void()> done) {
    // Assigning a fresh record restarts a wait already under way at 0 and drops its callback
    // without running it.
    world.GetOrAdd<FillingCor>(entity) = FillingCor{0, false, std::move(done)};
    world.GetOrAdd<ProcessingTime>(entity).time = seconds;
}

void StaffLoopHelper::ShortRetry(engine::ecs::World& world, int entity) {
    engine::ecs::World* w = &world;
    const engine::ecs::EntityHandle handle = world.Handle(entity);
    Wait(world, entity, 0.2f, [w, handle] {
        if (!w->IsAlive(handle)) return;
        // The target is held in the component and on the staff object, so both are cleared before
        // the wipe phase.
        w->DeleteIfPresent<TargetTable>(handle.id);
        if (EatInSystem::Cleaner* staff = Staff(*w, handle.id)) staff->targetTable.Reset();
        w->DeleteIfPresent<MoveToTarget>(handle.id);
        w->GetOrAdd<GoCleaning>(handle.id);
    });
}

void StaffLoopHelper::Claim(EatInSystem::EatInTable& table, EatInSystem::Cleaner& staff) {
    table.serveAssistant.Reset(&staff.Owner());
    staff.targetTable.Reset(&table);
}

void StaffLoopHelper::Release(EatInSystem::Cleaner& staff) {
    // The table is freed only if it still names this staff member, so another's later claim
    // survives.
    if (EatInSystem::EatInTable* table = staff.targetTable.Get())
        if (table->serveAssistant.Get() == &staff.Owner()) table->serveAssistant.Reset();
    staff.targetTable.Reset();
}

}  // namespace Project::GamePlay::Ecs
