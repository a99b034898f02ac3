#pragma once
// Throws away whatever the player carries, one item from each carrier every 0.08 s while the object
// named "Player" stands in its volume; nothing is paid.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/stations/PlayerHands.h"

namespace engine {
class Collider;
}

class TrashCan : public engine::Component {
public:
    engine::Ref<engine::SceneObject> recyclePoint;  // where thrown items fly
    engine::Ref<engine::SceneObject> cleanerPoint;
    float timer = 0;  // seconds until the next throw; kept between visits
    bool playerInRange = false;

    void Start() override { timer = 0; }
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The player's arrival and departure as the trigger reports them.
    void PlayerEnter(const PlayerHands& hands);
    void PlayerExit();
    // Flies the object to the recycle point in 0.4 s and frees it on arrival.
    void Recycle(engine::SceneObject& go);

    static void Reflect(engine::Fields<TrashCan>& f) {
        f.Field("recyclePoint", &TrashCan::recyclePoint).Field("cleanerPoint", &TrashCan::cleanerPoint);
    }

private:
    engine::Transform& RecycleTransform() const;

    PlayerHands player_;
};
