/*
 * Fills the three system groups by creating each system and handing its ownership to the group.
 * The type lists are the schedule itself: their order is the order of the Add calls, and so the
 * order in which systems see each other's changes within a pass. Moving a name is therefore a
 * change of behaviour, not of style.
 */
#include "game/simulation/SimulationSchedule.h"

#include <memory>

#include "game/simulation/AddSlotSystem.h"
#include "game/simulation/AddStoreItemSystem.h"
#include "game/simulation/CarriageSystem.h"
#include "game/simulation/CashierSystem.h"
#include "game/simulation/CheckEmptySystem.h"
#include "game/simulation/CheckFullSystem.h"
#include "game/simulation/ClearStorageSystem.h"
#include "game/simulation/CustomerStateChangeSystem.h"
#include "game/simulation/DelayActionSystem.h"
#include "game/simulation/DestroySystem.h"
#include "game/simulation/EatSystem.h"
#include "game/simulation/FattyBoyStateChangeSystem.h"
#include "game/simulation/FillSystem.h"
#include "game/simulation/FillingCorSystem.h"
#include "game/simulation/JoystickValueSystem.h"
#include "game/simulation/LeaveSystem.h"
#include "game/simulation/LineUpSystem.h"
#include "game/simulation/MoveSystem.h"
#include "game/simulation/MoveToChairSystem.h"
#include "game/simulation/MoveToSystem.h"
#include "game/simulation/OutputStoreSystem.h"
#include "game/simulation/PathSystem.h"
#include "game/simulation/PaySystem.h"
#include "game/simulation/PlayerEquipSystem.h"
#include "game/simulation/ProduceTrashSystem.h"
#include "game/simulation/PutOnFoodSystem.h"
#include "game/simulation/RotateSystem.h"
#include "game/simulation/SeekSystem.h"
#include "game/simulation/SitSystem.h"
#include "game/simulation/SleepSystem.h"
#include "game/simulation/StopMoveSystem.h"
#include "game/simulation/SwimSystem.h"
#include "game/simulation/WaitChairSystem.h"
#include "game/simulation/WaitCreateNeedSystem.h"
#include "game/simulation/WaitFoodSystem.h"
#include "game/simulation/WaitForPartnerSystem.h"
#include "game/simulation/WithdrawSystem.h"
#include "game/simulation/WithdrawToOtherEntitySystem.h"
#include "game/simulation/WithdrawToRecycleSystem.h"

namespace Project::GamePlay {

namespace {

// The fold over the comma operator evaluates strictly left to right, so AddInOrder<A, B> adds A
// before B. Each system must be constructible without arguments; whatever it needs from the world
// it picks up later in its Init.
template <class... S>
void AddInOrder(engine::ecs::Systems& group) {
    (group.Add(std::make_unique<S>()), ...);
}

}  // namespace

// The state changes form a group of their own, so their place relative to the other two groups is
// decided by whoever runs the groups, not here.
void AddChangeStateSystems(engine::ecs::Systems& group) {
    using namespace Ecs;
    AddInOrder<
        CustomerStateChangeSystem,
        FattyBoyStateChangeSystem>(group);
}

// SeekSystem, SitSystem and SleepSystem belong to this group. SitSystem stands ahead of
// DelayActionSystem, which closes the list, and SitSystem does its work through delayed actions.
// SleepSystem counts with the frame's delta time, so it would count wrongly if moved to the fixed
// group.
void AddUpdateSystems(engine::ecs::Systems& group) {
    using namespace Ecs;
    AddInOrder<
        CheckFullSystem,
        CheckEmptySystem,
        JoystickValueSystem,
        WithdrawSystem,
        FillingCorSystem,
        OutputStoreSystem,
        MoveToSystem,
        SeekSystem,
        LineUpSystem,
        CashierSystem,
        FillSystem,
        AddStoreItemSystem,
        WaitChairSystem,
        WaitCreateNeedSystem,
        WaitFoodSystem,
        PaySystem,
        MoveToChairSystem,
        PutOnFoodSystem,
        SitSystem,
        WaitForPartnerSystem,
        EatSystem,
        SleepSystem,
        ProduceTrashSystem,
        LeaveSystem,
        AddSlotSystem,
        WithdrawToOtherEntitySystem,
        WithdrawToRecycleSystem,
        ClearStorageSystem,
        SwimSystem,
        CarriageSystem,
        PlayerEquipSystem,
        DelayActionSystem>(group);
}

// RotateSystem measures its turn with the fixed delta time, so it has to stay in this group to
// turn at rotateSpeed. DestroySystem is last, after the systems that move and turn entities.
void AddFixedUpdateSystems(engine::ecs::Systems& group) {
    using namespace Ecs;
    AddInOrder<
        PathSystem,
        MoveSystem,
        StopMoveSystem,
        RotateSystem,
        DestroySystem>(group);
}

}  // namespace Project::GamePlay
