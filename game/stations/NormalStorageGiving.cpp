/*
 * Runs the hand-over as a single routine: a new start stops the previous one, so two never draw
 * from the player's back carrier together.
 */
#include "game/stations/NormalStorageGiving.h"

#include <utility>

#include "game/stations/BackCarrierGiving.h"

void NormalStorageGiving::PlayerGiving(Player& player) { PlayerGiving(PlayerHands::Of(player)); }

void NormalStorageGiving::PlayerGiving(const PlayerHands& hands) {
    StopGiving();
    routine_ = engine::StartRoutine(*this, Giving(hands));
}

void NormalStorageGiving::StopGiving() { routine_.Stop(); }

// The hands are held by value, so the routine does not depend on the caller's object.
engine::Task<void> NormalStorageGiving::Giving(PlayerHands hands) { return GiveFromBackCarrier(std::move(hands), storage, GiveInterval); }
