/*
 * Drives a cleaner through wiping a table, with one record per phase: GoCleaning searches for a
 * table, NeedClean covers the walk to a zone, and Cleaning covers the wipe. Run handles the phases
 * in three loops. GoToZone starts each walk, and its arrival callback starts the wipe. When a zone
 * is done the table is asked for its next one, and when the table is done Reset gives the cleaner
 * its next task. The table is found again through staff->targetTable in each phase.
 */
#include "game/simulation/CleanSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/StaffLoopHelper.h"
#include "game/simulation/StationComponents.h"
#include "game/simulation/TagComponents.h"
#include "game/stations/Cleaner.h"
#include "game/stations/CleanZone.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::Ecs {

using H = StaffLoopHelper;

namespace {

// Clears the phase records, releases the staff member and picks the next task. Anything in the
// front carrier has to be put away first. With empty hands a trash cleaner goes back to taking and
// the others search for another table. A missing carrier counts as empty.
void Reset(engine::ecs::World& world, int e, EatInSystem::Cleaner& staff) {
    world.DeleteIfPresent<NeedClean>(e);
    world.DeleteIfPresent<TargetTable>(e);
    world.DeleteIfPresent<Cleaning>(e);
    H::Release(staff);
    const Carrier* front = staff.FrontCarrier();
    const bool empty = !front || front->IsEmpty();
    if (H::IsTrashCleaner(world, e)) {
        if (empty) world.GetOrAdd<GoTakeing>(e);
        else world.GetOrAdd<GoPutting>(e);
    } else if (empty) {
        world.GetOrAdd<GoCleaning>(e);
    } else {
        world.GetOrAdd<GoPutting>(e);
    }
}

// Claims the table and walks to its next zone; on arrival starts the wipe.
void GoToZone(engine::ecs::World& world, int e, EatInSystem::Cleaner& staff, EatInSystem::EatInTable& table) {
    // Wiping starts only on a table that is dirty and has no trash left on it.
    if (!(table.IsDirty() && !table.HasTrash())) {
        if (!H::IsTrashCleaner(world, e)) Reset(world, e, staff);
        return;
    }
    CleanZone* zone = table.GetCleanableZone();
    if (!zone) return;
    H::Claim(table, staff);
    world.GetOrAdd<NeedClean>(e).cleanZone.Reset(zone);
    H::Walk(world, e, zone->cleanerPoint ? *zone->cleanerPoint : zone->Owner(), true);
    engine::ecs::World* w = &world;
    // The callback runs later, when the entity, zone, table or staff member may be gone. It
    // therefore holds a handle and Refs, not the references passed in, and checks them on arrival.
    const engine::ecs::EntityHandle handle = world.Handle(e);
    engine::Ref<CleanZone> target(zone);
    engine::Ref<EatInSystem::EatInTable> at(&table);
    // Set after Walk, because Get needs the MoveTo record to be there already.
    world.Get<MoveTo>(e).callback = [w, handle, target, at, staffRef = engine::Ref<EatInSystem::Cleaner>(&staff)] {
        if (!w->IsAlive(handle)) return;
        w->DeleteIfPresent<MoveToTarget>(handle.id);
        w->GetOrAdd<Cleaning>(handle.id).cleanZone = target;
        ICharacterCleaning* cleaning = target ? target->CharacterCleaning() : nullptr;
        // The zone may have vanished or be in the middle of another wipe by the time the cleaner
        // arrives. Reset then also removes the Cleaning record added just above.
        if (!at || !cleaning || cleaning->IsCleaning()) {
            if (staffRef) Reset(*w, handle.id, *staffRef);
            return;
        }
        cleaning->StartCleaning(staffRef ? staffRef->CleanTime() : 0);
    };
}

}  // namespace

void CleanSystem::Init(engine::ecs::World& world) {
    using engine::ecs::Inc;
    first_ = &world.Filter<Inc<CleanerWorking, Cleaner, GoCleaning>>();
    second_ = &world.Filter<Inc<CleanerWorking, Cleaner, NeedClean>>();
    third_ = &world.Filter<Inc<CleanerWorking, Cleaner, Cleaning>>();
    RunsOn(*first_);
    RunsOn(*second_);
    RunsOn(*third_);
}

void CleanSystem::Run(engine::ecs::World& world) {
    for (int e : *first_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        if (!staff || !world.Has<GoCleaning>(e)) continue;
        // Deleted before the search, because GoToZone can end in Reset, which may add GoCleaning
        // again for another try.
        world.Delete<GoCleaning>(e);
        EatInSystem::EatInTable* table = staff->targetTable.Get();
        if (!table) {
            // Tables assigned to the staff member come first. The whole service area is searched
            // only when no assigned link is still valid.
            std::vector<EatInSystem::EatInTable*> own;
            for (const auto& t : staff->servingTables)
                if (t) own.push_back(t.Get());
            table = own.empty() ? CustomerManager::GetNeedCleanDirtyTable(staff->serviceArea)
                                : CustomerManager::GetNeedCleanDirtyTable(own);
        }
        if (table) {
            world.GetOrAdd<TargetTable>(e).targetTable.Reset(table);
            GoToZone(world, e, *staff, *table);
        } else {
            const Carrier* front = staff->FrontCarrier();
            if (H::IsTrashCleaner(world, e) || !front || front->IsEmpty()) world.GetOrAdd<GoTakeing>(e);
            else world.GetOrAdd<GoPutting>(e);
        }
    }
    for (int e : *second_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        const NeedClean* need = world.TryGet<NeedClean>(e);
        // With Cleaning present the cleaner has arrived, and the third loop takes over.
        if (!staff || !need || world.Has<Cleaning>(e)) continue;
        const CleanZone* zone = need->cleanZone.Get();
        // A zone that is still dirty means the walk goes on. If it was wiped by someone else or is
        // gone, the walk has lost its purpose.
        if (zone && zone->Dirty()) continue;
        EatInSystem::EatInTable* table = staff->targetTable.Get();
        // Removed first, because GoToZone adds a fresh NeedClean for the next zone. The need
        // pointer must not be used after this.
        world.Delete<NeedClean>(e);
        if (table && table->IsDirty()) GoToZone(world, e, *staff, *table);
        else Reset(world, e, *staff);
    }
    for (int e : *third_) {
        EatInSystem::Cleaner* staff = H::Staff(world, e);
        const Cleaning* cleaning = world.TryGet<Cleaning>(e);
        if (!staff || !cleaning) continue;
        const CleanZone* zone = cleaning->cleanZone.Get();
        // The end of the wipe is read from the zone's dirty state; this system keeps no timer of
        // its own.
        if (zone && zone->Dirty()) continue;
        world.Delete<Cleaning>(e);
        world.DeleteIfPresent<NeedClean>(e);
        EatInSystem::EatInTable* table = staff->targetTable.Get();
        if (table && table->IsDirty()) GoToZone(world, e, *staff, *table);
        else Reset(world, e, *staff);
    }
}

}  // namespace Project::GamePlay::Ecs
