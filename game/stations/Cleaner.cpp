/*
 * Carries a staff member's stats from its stat block to where they take effect: move speed to the
 * simulation entity, capacity to the carriers. StartWorking pushes both, so stats changed while
 * idle arrive at the latest then. Calls into the simulation are skipped while there is no entity,
 * so one has to exist before work starts for the speed and work state to reach it.
 */
#include "game/stations/Cleaner.h"

#include <utility>

#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/MoveHelper.h"
#include "game/stations/CleanerSkills.h"
#include "game/stations/EatInTable.h"
#include "game/stations/WashUpSink.h"

namespace EatInSystem {

namespace Facade = Project::Helper::EcsComponentHelper;

int Cleaner::EntityId() const {
    const Project::GamePlay::Entity* link = entity.Get();
    return link ? link->entityId : -1;
}

// This changes the stat block only. For a staff member already at work, the caller must follow it
// with PushMoveSpeed and PushCapacity.
void Cleaner::InitStat(const Stat& baseStat) { assistantStat.SetBaseValue(baseStat); }

void Cleaner::StartWorking() {
    isProgressing = true;
    const int id = EntityId();
    if (id >= 0) Facade::CleanerHelper::SetWork(id, true);
    PushMoveSpeed();
    PushCapacity();
}

void Cleaner::StopWorking() {
    isProgressing = false;
    const int id = EntityId();
    if (id >= 0) Facade::CleanerHelper::SetWork(id, false);
    for (Carrier* carrier : {frontCarrier.Get(), backCarrier.Get()})
        if (carrier && !carrier->IsEmpty()) carrier->Clear();
}

void Cleaner::PushMoveSpeed() {
    const int id = EntityId();
    // Without an entity the speed is not queued; a later push has to deliver it.
    if (id >= 0) Facade::MoveHelper::SetMoveSpeed(id, MoveSpeed());
}

void Cleaner::PushCapacity() {
    // Each carrier gets the full capacity, not a share: a capacity of 4 allows 4 in front and 4 on
    // the back. Either carrier may be unset.
    for (Carrier* carrier : {frontCarrier.Get(), backCarrier.Get()})
        if (carrier) carrier->SetCapacity(CleanerCapacity());
}

void Cleaner::SetSkillData(int skillName, std::function<double()> value) {
    CleanerSkills::Apply(*this, ModifierKeys::SelectSkill, skillName, std::move(value));
}

void Cleaner::Reflect(engine::Fields<Cleaner>& f) {
    f.Field("diveDepth", &Cleaner::diveDepth)
        .Field("serviceArea", &Cleaner::serviceArea)
        .Field("cleanType", &Cleaner::cleanType)
        .Field("servingTables", &Cleaner::servingTables)
        .Field("specifiedSink", &Cleaner::specifiedSink)
        .Field("fill", &Cleaner::fill)
        .Field("needBubble", &Cleaner::needBubble)
        .Field("frontCarrier", &Cleaner::frontCarrier)
        .Field("backCarrier", &Cleaner::backCarrier)
        .Field("rotateRoot", &Cleaner::rotateRoot)
        .Field("animator", &Cleaner::animator)
        .Field("idlePoint", &Cleaner::idlePoint);
}

}  // namespace EatInSystem
