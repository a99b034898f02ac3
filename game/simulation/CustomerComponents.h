#pragma once
// Simulation records of the customers' life cycle: one record per state, added on entering the state
// and deleted on leaving it (Customer_EatInState names the states).
#include "game/simulation/Customer_EatInState.h"
#include "game/simulation/FattyBoyState.h"
#include "engine/core/Ref.h"

namespace EatInSystem {
class EatInChair;
}

namespace Project::GamePlay::Ecs {

struct CustomerState {
    EatInSystem::Customer_EatInState state{};
};

struct FattyBoyStateComponent {
    EmergentEvent::FattyBoyState state{};
};

struct InLine {
    int lineUpId = 0;  // the counter entity whose line holds the customer
    bool isDealing = false;
    bool atLineUpFirst = false;
};

struct WaitChair {
    bool checkNoSeat = false;
    bool refusedForGrass = false;  // counted once per spell of long grass
    engine::Ref<EatInSystem::EatInChair> chair;  // empty until a chair is found
};

struct WaitCreatNeed {
    bool creatNeedComplete = false;
};

struct WaitFood {
    bool isFullFillFood = false;
    bool isStart = false;
};

struct Pay {
    bool payDone = false;
};

struct Cashing {
    float timer = 0;  // seconds
};

struct MoveToChair {
    bool isStartMove = false;
    bool isArrived = false;
};

struct PutOnFood {
    float timer = 0;  // seconds
    bool putComplete = false;
};

struct Sit {
    bool isStart = false;
    bool isComplete = false;
};

struct WaitForPartnerToSitDown {
    bool isStart = false;
    bool isComplete = false;
};

struct WaitForPartnerToEat {
    bool isStart = false;
    bool isComplete = false;
};

struct Eat {
    bool eatComplete = false;
    float eatTimer = 0;  // seconds eaten so far
    float eatTime = 0;   // seconds for the whole meal
    int initialCount = 0;  // items still to eat
};

struct ProduceTrash {
    float trashInterval = 0;  // seconds of eating between trash items
    float nextTrashTime = 0;  // eating time of the next trash item
};

struct Sleep {
    bool isStart = false;
    bool isComplete = false;
    float wakeUpTimer = 0;  // seconds the player has stood by
};

struct Leave {
    bool isStart = false;
    bool isComplete = false;
};

}  // namespace Project::GamePlay::Ecs
