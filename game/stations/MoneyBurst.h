#pragma once
// A short-lived cash pickup: throws bills around a point and pays a fixed value once the throw has
// finished and the player touches it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Routines.h"
#include "game/simulation/Player.h"

namespace engine {
class Collider;
}

class MoneyBurst : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> moneyObjs;
    double stockAmount = 0;  // 0 until the throw has finished

    // A new object named "burst" at the point with a sphere trigger of the radius.
    static MoneyBurst& CreateMoneyBurst(engine::Vec3 worldPos, float radius);
    void Burst(int moneyCount, double moneyValue, engine::Vec3 burstPos, float range, float minDegree, float maxDegree);
    // Pays the value to the wallet and ends the burst.
    void CollectMoney();
    engine::Vec3 GetRandomMoneyPos(float range, float degreeMin, float degreeMax) const;

    void OnTriggerStay(engine::Collider& other) override;

private:
    engine::Task<void> BurstCor(int moneyCount, double moneyValue, engine::Vec3 burstPos, float range,
                                float minDegree, float maxDegree);
    // The player that touched the burst, else the scene object tagged "Player".
    Player* CollectingPlayer();

    engine::RoutineHandle throw_;
    engine::Ref<Player> player_;
    bool collected_ = false;
    double throwing_ = 0;  // value of the bills still being thrown, not yet in stockAmount
};
