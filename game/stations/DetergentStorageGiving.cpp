/*
 * Runs the player's giving as one routine at a time: each new request stops the current transfer
 * from the back carrier before starting another.
 */
#include "game/stations/DetergentStorageGiving.h"

#include <utility>

#include "game/stations/BackCarrierGiving.h"

void DetergentStorageGiving::PlayerGiving(Player& player) { PlayerGiving(PlayerHands::Of(player)); }

void DetergentStorageGiving::PlayerGiving(const PlayerHands& hands) {
    StopGiving();
    routine_ = engine::StartRoutine(*this, Giving(hands));
}

engine::Task<void> DetergentStorageGiving::Giving(PlayerHands hands) { return GiveFromBackCarrier(std::move(hands), storage, GiveInterval); }
