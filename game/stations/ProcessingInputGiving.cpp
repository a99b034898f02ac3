/*
 * Starts a routine when the player enters the input's volume and stops it on exit;
 * GiveFromBackCarrier does the moving, and routine_ holds the current run.
 */
#include "game/stations/ProcessingInputGiving.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/stations/BackCarrierGiving.h"

void ProcessingInputGiving::Awake() {
    if (!storage) storage.Reset(Owner().TryGetComponent<ProcessingInputStorage>());
}

void ProcessingInputGiving::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    // An input the table has not opened yet (capacity 0) takes nothing.
    if (!storage || !storage->IsActive()) return;
    if (Player* player = PlayerHands::PlayerOn(other.Owner())) PlayerGiving(*player);
}

void ProcessingInputGiving::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) StopGiving();
}

void ProcessingInputGiving::PlayerGiving(Player& player) { PlayerGiving(PlayerHands::Of(player)); }

void ProcessingInputGiving::PlayerGiving(const PlayerHands& hands) {
    // Stopped before the new start, so a second entry does not rely on an exit having come first.
    StopGiving();
    routine_ = engine::StartRoutine(*this, GiveFromBackCarrier(hands, storage, GiveInterval));
}
