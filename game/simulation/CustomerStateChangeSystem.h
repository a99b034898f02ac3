#pragma once
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"
#include "game/simulation/Customer_EatInState.h"

namespace Project::GamePlay::Ecs {

struct CustomerState;

// Moves each eat-in customer (big eaters excluded) to its next state once the update group has set
// the current state's completion flag: the finished state's record goes, the next one's comes fresh.
class CustomerStateChangeSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

    static void RefreshCustomerStateMachine(engine::ecs::World& world, int entityId, const CustomerState& state);

    // [SECTION] entering a state: writes the state, then adds its record fresh
    static void ChangeToWaitForCleanChairState(engine::ecs::World& world, int entityId);
    static void ChangeToWaitForCreateNeedState(engine::ecs::World& world, int entityId);
    static void ChangeToWaitForFoodEnoughState(engine::ecs::World& world, int entityId);
    static void ChangeToWaitForCashingState(engine::ecs::World& world, int entityId);
    static void ChangeToMoveToChairState(engine::ecs::World& world, int entityId);
    static void ChangeToPutOnFoodState(engine::ecs::World& world, int entityId);
    static void ChangeToSitState(engine::ecs::World& world, int entityId);
    static void ChangeToEatState(engine::ecs::World& world, int entityId);
    static void ChangeToSleepState(engine::ecs::World& world, int entityId);
    static void ChangeToLeaveState(engine::ecs::World& world, int entityId);
    static void ChangeToWaitForParnterToSitDownState(engine::ecs::World& world, int entityId);
    static void ChangeToWaitForParnterToEatState(engine::ecs::World& world, int entityId);

    static void SetProduceTrash(engine::ecs::World& world, int entityId);
    // True when the sleeping-customer event wants this customer; the event joins later, so never yet.
    static bool IsSleepEventCustomer(engine::ecs::World& world, int entityId);

private:
    engine::ecs::Filter* customers_ = nullptr;
};

}  // namespace Project::GamePlay::Ecs
