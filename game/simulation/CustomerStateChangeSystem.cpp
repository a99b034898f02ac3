/*
 * Drives eat-in customers through their visit as a state machine. Each state has a record whose
 * completion value is read here; once it is set, the next state's record is added and the finished
 * one deleted. Counter customers wait for food, pay, walk to the chair, put the food down, sit and
 * eat. Customers with TableOrder pay first, walk, sit, and only then wait for food, with extra
 * waits for a partner if they have WaitOtherCustomer. After eating, the path ends in Leave, where
 * the customer is counted and disabled.
 */
#include "game/simulation/CustomerStateChangeSystem.h"

#include "engine/ecs/World.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/simulation/Components.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/Designer.h"
#include "game/stations/EatInChair.h"
#include "game/simulation/RoadStats.h"

namespace Project::GamePlay::Ecs {

using State = EatInSystem::Customer_EatInState;
using Helper = Project::Helper::EcsComponentHelper::CustomerHelper;

namespace {

// Switches the state and gives it a newly added record. Deleting a leftover first matters: an old
// record with its completion flag still set would end the new state on the next run.
template <class T>
T& Enter(engine::ecs::World& world, int entityId, State state) {
    Helper::ChangeCustomerState(entityId, state);
    world.DeleteIfPresent<T>(entityId);
    return world.Add<T>(entityId);
}

}  // namespace

void CustomerStateChangeSystem::Init(engine::ecs::World& world) {
    // Entities with FattyBoy are excluded, so this state machine never moves them.
    customers_ = &world.Filter<engine::ecs::Inc<Customer, CustomerState>, engine::ecs::Exc<FattyBoy>>();
    RunsOn(*customers_);
}

void CustomerStateChangeSystem::Run(engine::ecs::World& world) {
    const auto states = world.RecordsOf<CustomerState>();
    for (int entity : *customers_) {
        const CustomerState* state = states.TryGet(entity);
        if (state) RefreshCustomerStateMachine(world, entity, *state);
    }
}

// The state is read once, at the switch, so a customer makes at most one transition per call. Most
// cases read their record with Get, which throws when it is missing, so state and record must be
// changed together.
void CustomerStateChangeSystem::RefreshCustomerStateMachine(engine::ecs::World& world, int e, const CustomerState& state) {
    // Asked for only on a transition: most customers stay in their state for many frames.
    const auto tableOrder = [&world, e] { return world.Has<TableOrder>(e); };
    const auto together = [&world, e] { return world.Has<WaitOtherCustomer>(e); };
    switch (state.state) {
        case State::None:
            break;
        case State::MovingToTheCounter: {
            // TryGet because the customer may not stand in a line yet; until it is first in line,
            // it stays in this state.
            const InLine* inLine = world.TryGet<InLine>(e);
            if (inLine && inLine->atLineUpFirst) ChangeToWaitForCleanChairState(world, e);
            break;
        }
        case State::WaitForCleanChair:
            if (!world.Get<WaitChair>(e).chair) break;
            // Has to run once the chair is known and before the later states, because they branch
            // on the TableOrder it may add.
            Helper::ChooseCustomerType(e);
            ChangeToWaitForCreateNeedState(world, e);
            world.Delete<WaitChair>(e);
            break;
        case State::WaitForCreateNeed:
            if (!world.Get<WaitCreatNeed>(e).creatNeedComplete) break;
            // Table-order customers pay before getting any food; counter customers collect theirs
            // first.
            if (world.Has<TableOrder>(e)) ChangeToWaitForCashingState(world, e);
            else ChangeToWaitForFoodEnoughState(world, e);
            world.Delete<WaitCreatNeed>(e);
            break;
        case State::WaitForFoodEnough:
            if (!world.Get<WaitFood>(e).isFullFillFood) break;
            // Both kinds of customer pass through this state: a counter customer still has to pay,
            // while a table-order customer has paid and is already seated.
            if (!tableOrder()) ChangeToWaitForCashingState(world, e);
            else if (together()) ChangeToWaitForParnterToEatState(world, e);
            else ChangeToEatState(world, e);
            world.Delete<WaitFood>(e);
            break;
        case State::WaitForCashing:
            if (!world.Get<Pay>(e).payDone) break;
            // The place in line is given up only after payment. GetOrAdd also copes with a request
            // that already exists.
            world.GetOrAdd<RemoveInLine>(e);
            ChangeToMoveToChairState(world, e);
            world.Delete<Pay>(e);
            break;
        case State::MoveToChair:
            if (!world.Get<MoveToChair>(e).isArrived) break;
            // A table-order customer arrives without food, so it skips PutOnFood and sits down
            // directly.
            if (tableOrder()) ChangeToSitState(world, e);
            else ChangeToPutOnFoodState(world, e);
            world.Delete<MoveToChair>(e);
            break;
        case State::PutOnFood:
            if (!world.Get<PutOnFood>(e).putComplete) break;
            ChangeToSitState(world, e);
            world.Delete<PutOnFood>(e);
            break;
        case State::Sit:
            if (!world.Get<Sit>(e).isComplete) break;
            if (!tableOrder()) {
                ChangeToEatState(world, e);
                // Must follow ChangeToEatState, which adds the Eat record that SetProduceTrash
                // reads; in the reverse order that read would throw.
                SetProduceTrash(world, e);
            } else if (together()) {
                // The partner wait leads on to WaitForFoodEnough, the same state a lone
                // table-order customer enters at once.
                ChangeToWaitForParnterToSitDownState(world, e);
            } else {
                ChangeToWaitForFoodEnoughState(world, e);
            }
            world.Delete<Sit>(e);
            break;
        case State::Eat:
            if (!world.Get<Eat>(e).eatComplete) break;
            if (IsSleepEventCustomer(world, e)) ChangeToSleepState(world, e);
            else ChangeToLeaveState(world, e);
            world.Delete<Eat>(e);
            break;
        case State::Sleep:
            if (!world.Get<Sleep>(e).isComplete) break;
            ChangeToLeaveState(world, e);
            world.Delete<Sleep>(e);
            break;
        case State::Leave:
            if (!world.Get<Leave>(e).isComplete) break;
            world.Delete<Leave>(e);
            ++RoadStats::Current().customersLeft;
            // The Customer link is read while the arguments are built, so before DisableCustomer
            // asks for the entity's removal.
            Helper::DisableCustomer(e, world.Get<Customer>(e).customer.Get());
            break;
        case State::WaitForPartnerToSitDown:
            if (!world.Get<WaitForPartnerToSitDown>(e).isComplete) break;
            ChangeToWaitForFoodEnoughState(world, e);
            world.Delete<WaitForPartnerToSitDown>(e);
            break;
        case State::WaitForPartnerToEat:
            if (!world.Get<WaitForPartnerToEat>(e).isComplete) break;
            ChangeToEatState(world, e);
            world.Delete<WaitForPartnerToEat>(e);
            break;
    }
}

void CustomerStateChangeSystem::ChangeToWaitForCleanChairState(engine::ecs::World& world, int e) {
    WaitChair& wait = Enter<WaitChair>(world, e, State::WaitForCleanChair);
    // The WaitForCleanChair case moves on as soon as a chair is set, so the wait has to begin
    // without one.
    wait.chair = {};
    wait.checkNoSeat = false;
}

void CustomerStateChangeSystem::ChangeToWaitForCreateNeedState(engine::ecs::World& world, int e) {
    Enter<WaitCreatNeed>(world, e, State::WaitForCreateNeed);
}

void CustomerStateChangeSystem::ChangeToWaitForFoodEnoughState(engine::ecs::World& world, int e) {
    Enter<WaitFood>(world, e, State::WaitForFoodEnough);
}

void CustomerStateChangeSystem::ChangeToWaitForCashingState(engine::ecs::World& world, int e) {
    Enter<Pay>(world, e, State::WaitForCashing);
}

void CustomerStateChangeSystem::ChangeToMoveToChairState(engine::ecs::World& world, int e) {
    Enter<MoveToChair>(world, e, State::MoveToChair);
}

void CustomerStateChangeSystem::ChangeToPutOnFoodState(engine::ecs::World& world, int e) {
    // The timer starts full so the first item moves at once.
    Enter<PutOnFood>(world, e, State::PutOnFood).timer = Designer::WITHDRAW_INTERVAL;
}

void CustomerStateChangeSystem::ChangeToSitState(engine::ecs::World& world, int e) { Enter<Sit>(world, e, State::Sit); }

// Does not use Enter, because AddEatComponent itself adds the Eat record and fills in its time and
// item count. A customer link without an object gives an eating time of 0.
void CustomerStateChangeSystem::ChangeToEatState(engine::ecs::World& world, int e) {
    Helper::ChangeCustomerState(e, State::Eat);
    const auto* customer = world.Get<Customer>(e).customer.Get();
    Helper::AddEatComponent(e, customer ? customer->eatTime : 0.0f);
}

void CustomerStateChangeSystem::ChangeToSleepState(engine::ecs::World& world, int e) { Enter<Sleep>(world, e, State::Sleep); }

void CustomerStateChangeSystem::ChangeToLeaveState(engine::ecs::World& world, int e) { Enter<Leave>(world, e, State::Leave); }

void CustomerStateChangeSystem::ChangeToWaitForParnterToSitDownState(engine::ecs::World& world, int e) {
    Enter<WaitForPartnerToSitDown>(world, e, State::WaitForPartnerToSitDown);
}

void CustomerStateChangeSystem::ChangeToWaitForParnterToEatState(engine::ecs::World& world, int e) {
    Enter<WaitForPartnerToEat>(world, e, State::WaitForPartnerToEat);
}

// Needs the Eat, Customer and Chair records; all three are read before the config switch, so a
// missing one throws even when trash is turned off.
void CustomerStateChangeSystem::SetProduceTrash(engine::ecs::World& world, int e) {
    const Eat& eat = world.Get<Eat>(e);
    const auto* customer = world.Get<Customer>(e).customer.Get();
    const EatInSystem::EatInChair* chair = world.Get<Chair>(e).chair.Get();
    int trashCount = customer ? customer->trashCount : 0;
    // The chair's count replaces the customer's only if the customer asks for it and the chair
    // exists. With 2 on the customer and 5 on the chair, the result is 5 with the flag set and 2
    // without it.
    if (customer && customer->useChairTrashCount && chair) trashCount = chair->trashCount;
    if (Config::SundryConfig().CustomerProduceTrash())
        Helper::AddProduceTrashComponent(e, eat.eatTime, static_cast<float>(trashCount));
}

bool CustomerStateChangeSystem::IsSleepEventCustomer(engine::ecs::World& /*world*/, int /*entityId*/) { return false; }

}  // namespace Project::GamePlay::Ecs
