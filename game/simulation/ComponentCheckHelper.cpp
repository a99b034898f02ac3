/*
 * Answers yes-or-no questions about a customer from its records in the shared simulation world.
 * Most answers are a flag in the record of the state in question, so they may be asked only while
 * the customer is in that state. The first three accept any customer, because a missing record
 * simply means no.
 */
#include "game/simulation/ComponentCheckHelper.h"

#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/simulation/FoodWorld.h"

namespace Project::Helper::ComponentCheckHelper {

namespace Ecs = GamePlay::Ecs;

namespace {
// Fetched anew for each question, and const, so that a check cannot add or delete records.
const engine::ecs::World& World() { return GamePlay::FoodWorld::Instance().EcsWorld(); }
}  // namespace

bool CustomerStateHelper::IsTableOrderCustomer(int entityId) { return World().Has<Ecs::TableOrder>(entityId); }
bool CustomerStateHelper::IsWaitForOtherCustomer(int entityId) {
    return World().Has<Ecs::WaitOtherCustomer>(entityId);
}
bool CustomerStateHelper::AtCounterLineUpFirst(int entityId) {
    // InLine is added on arrival at the line point, hence TryGet. The flag itself is set by
    // CashierSystem when it calls the customer.
    const Ecs::InLine* inLine = World().TryGet<Ecs::InLine>(entityId);
    return inLine && inLine->atLineUpFirst;
}
bool CustomerStateHelper::IsGetCleanChair(int entityId) {
    // There is no separate flag here: the chair link is the answer, and it is empty until a chair
    // is found.
    return static_cast<bool>(World().Get<Ecs::WaitChair>(entityId).chair);
}
bool CustomerStateHelper::IsNeedDicCreate(int entityId) {
    return World().Get<Ecs::WaitCreatNeed>(entityId).creatNeedComplete;
}
bool CustomerStateHelper::IsWaitFoodEnough(int entityId) { return World().Get<Ecs::WaitFood>(entityId).isFullFillFood; }
// A fresh Pay record answers false, so entering the payment state does not count as having paid.
bool CustomerStateHelper::IsPayDone(int entityId) { return World().Get<Ecs::Pay>(entityId).payDone; }
bool CustomerStateHelper::IsArrivedChair(int entityId) { return World().Get<Ecs::MoveToChair>(entityId).isArrived; }
bool CustomerStateHelper::IsPutFoodComplete(int entityId) {
    return World().Get<Ecs::PutOnFood>(entityId).putComplete;
}
bool CustomerStateHelper::IsSitComplete(int entityId) { return World().Get<Ecs::Sit>(entityId).isComplete; }
bool CustomerStateHelper::IsAllPartnerSitDown(int entityId) {
    // Read from the customer's own record; the partners are not looked at here.
    return World().Get<Ecs::WaitForPartnerToSitDown>(entityId).isComplete;
}
bool CustomerStateHelper::IsAllPartnerFoodEnough(int entityId) {
    return World().Get<Ecs::WaitForPartnerToEat>(entityId).isComplete;
}
bool CustomerStateHelper::IsEatCompolete(int entityId) { return World().Get<Ecs::Eat>(entityId).eatComplete; }
bool CustomerStateHelper::IsSleepComplete(int entityId) { return World().Get<Ecs::Sleep>(entityId).isComplete; }
bool CustomerStateHelper::IsLeaveComplete(int entityId) { return World().Get<Ecs::Leave>(entityId).isComplete; }

}  // namespace Project::Helper::ComponentCheckHelper
