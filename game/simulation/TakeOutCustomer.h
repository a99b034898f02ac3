#pragma once
// The level's one take-away customer: a minute after the level starts (and after each visit) it walks
// in once the take-away table is built, orders 10 to 19 items of its type and takes them from the
// player's back carrier while the player stands next to it. After a minute it turns angry, throws the
// items away and walks out. It walks with the object-side character parts.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/simulation/CustomerBase.h"
#include "game/simulation/UnitAgent.h"
#include "game/simulation/UnitAnim.h"
#include "game/simulation/UnitMove.h"
#include "game/simulation/UnitRotate.h"
#include "game/stations/Carrier.h"
#include "game/stations/ItemType.h"
#include "game/stations/NeedBubble_Multiple.h"

class PlayerCarrier;
namespace engine {
class Collider;
}

class TakeOutCustomer : public CustomerBase {
public:
    static constexpr const char* FirstEnterKey = "FirstTakeOutCustomerEnterRestaurant";
    static inline const engine::Vec3 ParkPosition{0, -10, 0};

    // The level's customer; null when it has none.
    static TakeOutCustomer* Instance();

    engine::Ref<Carrier> carrier;
    int waitForFoodCD = 60;   // seconds
    int waitForEnterCD = 60;  // seconds
    int waitForFoodTimer = 0;
    int waitForEnterTimer = 0;
    bool canReceiveFood = false;
    ItemType needType = ItemType::NULL_;
    int needCount = 0;
    engine::Ref<UnitRotate> unitRotate;
    engine::Ref<UnitAnim> unitAnim;
    engine::Ref<UnitMove> unitMove;
    engine::Ref<UnitAgent> agent;
    engine::Ref<NeedBubble_Multiple> needBubble;
    float focusAngryTime = 6;  // seconds the angry customer stays
    // Orders completed and claimed in the take-away dialog; headless runs report the sum as "takeAwayServed".
    int ordersCompleted = 0;

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Fills the unset character parts from this object and gives the carrier its simulation entity.
    virtual void Sync();
    // Walks to the point with the path agent; onArrived runs on arrival. Without an agent (a test
    // world) it is placed there at once.
    virtual void SetTarget(engine::Vec3 pos, std::function<void()> onArrived);
    void ExitRestaurant();
    void EnableTakeOutRightNow() { waitForEnterTimer = 0; }
    int curCount() const;
    // Restarts the hand-over from the back carrier of the player last met.
    void TakeFoodFromPlayer();
    // The player with this back carrier has come near: the hand-over starts while an order is open.
    void PlayerArrived(PlayerCarrier& backCarrier);
    void ResetCustomer();
    // The take-away dialog paid for the complete order.
    void OrderClaimed() { ++ordersCompleted; }
    static bool FirstTakeOutCustomerEnterRestaurant();

    static void Reflect(engine::Fields<TakeOutCustomer>& f);

private:
    engine::Task<void> EnterCor();
    engine::Task<void> WaitForFoodCor();
    engine::Task<void> TakeFoodCor();
    void InitTakeOut();
    void GetAngry();
    void StopAll();
    void CloseTakeOutPanel();
    // A camera shot, or its focus step at once without a camera.
    void Focus(engine::Vec3 at, float freeze, std::function<void()> onFocused);

    engine::Ref<PlayerCarrier> playerBack_;  // the back carrier of the player last met
    engine::RoutineHandle enterCor_;
    engine::RoutineHandle waitCor_;
    engine::RoutineHandle takeFoodCor_;
    engine::RoutineHandle angryCor_;
    bool arrived_ = false;
    bool reported_ = false;
};
