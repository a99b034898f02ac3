#pragma once
// Where carried trash and dishes end: while the player stands at an active sink the top item of the
// player's carrier is thrown in every 0.08 s and paid for. Staff throw theirs in without pay.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/ILockObj.h"
#include "game/simulation/Player.h"

class Carrier;

namespace engine {
class Collider;
}

namespace EatInSystem {

class WashUpSink : public engine::Component, public ILockObj {
public:
    enum class RecycleType { FrontCarrier = 0, BackCarrier = 1, AllCarrier = 2 };

    bool needLock = true;  // works only once unlocked
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<engine::SceneObject> recyclePoint;
    engine::Ref<engine::SceneObject> cleanerPoint;  // where staff stand to use the sink
    float timer = 0;
    RecycleType recycleType = RecycleType::AllCarrier;
    bool playerInRange = false;

    void Start() override { timer = 0; }
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsActive() const { return isUnlocked_ || !needLock; }
    // [SECTION] ILockObj
    void Unlock() override;
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return isUnlocked_; }

    void RecyclePlayerCarrier(Player& player);
    // The paid throw of the carrier's top item; an empty carrier does nothing.
    void RecyclePlayerCarrier(Carrier& carrier, double baseCashValue);
    void WithdrawCarrierToRecyclePoint(Carrier& carrier);
    void Recycle(engine::SceneObject& go);

    static void Reflect(engine::Fields<WashUpSink>& f);

private:
    // The player that walked in, else the scene object tagged "Player".
    Player* ScenePlayer();
    engine::Transform& RecycleTransform() const;

    bool isUnlocked_ = false;
    engine::Ref<Player> player_;
};

}  // namespace EatInSystem
