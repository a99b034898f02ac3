/*
 * Empties the player's carriers on a countdown that runs only while the player is inside the
 * trigger. Entering stores the player's hands for Update to use, and leaving just clears the
 * in-range flag.
 */
#include "game/stations/TrashCan.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/framework/Managers.h"
#include "game/stations/Designer.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/StorageItemMoveHandle.h"

void TrashCan::Update() {
    if (!playerInRange) return;
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    // Set afresh rather than added to, so a long frame causes one throw and no catch-up. With 0.08
    // s left and frames of 0.03 s, the third frame reaches -0.01 and throws.
    timer = Designer::WITHDRAW_INTERVAL;
    for (PlayerCarrier* carrier : {player_.frontCarrier.Get(), player_.backCarrier.Get()})
        if (carrier && !carrier->IsEmpty()) carrier->RecycleWithdrawToTransform(RecycleTransform(), nullptr);
}

void TrashCan::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().Name() != "Player") return;
    // The player that walks in is the scene's one player.
    Player* player = PlayerHands::PlayerOn(other.Owner());
    // An object without a Player still marks the range as entered, but with default hands.
    PlayerEnter(player ? PlayerHands::Of(*player) : PlayerHands{});
}

void TrashCan::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().Name() == "Player") PlayerExit();
}

void TrashCan::PlayerEnter(const PlayerHands& hands) {
    player_ = hands;
    playerInRange = true;
}

void TrashCan::PlayerExit() { playerInRange = false; }

void TrashCan::Recycle(engine::SceneObject& go) {
    // The item may be destroyed during its flight, so the arrival callback checks this reference
    // before freeing it.
    engine::Ref<engine::SceneObject> thrown(&go);
    StorageItemMoveHandle::FlyToPosition(go, RecycleTransform().Position(), engine::Quat::Identity(), 0.4f, 1.f,
                                         [thrown] {
                                             if (engine::SceneObject* o = thrown.Get()) Managers::Resource().Destory(*o);
                                         });
}

engine::Transform& TrashCan::RecycleTransform() const {
    engine::SceneObject* point = recyclePoint.Get();
    return point ? point->GetTransform() : GetTransform();
}
