/*
 * Bundles refs to a player's two stacks and bar with a callback that reads the pick-up time
 * afresh.
 */
#include "game/stations/PlayerHands.h"

#include "game/simulation/FillingObject.h"
#include "game/simulation/Player.h"
#include "game/stations/PlayerCarrier.h"

PlayerHands PlayerHands::Of(Player& player) {
    PlayerHands hands;
    hands.frontCarrier = player.FrontCarrier;
    hands.backCarrier = player.backCarrier;
    engine::Ref<Player> owner(&player);
    // The ref lets the callback answer 0 once the player is destroyed.
    hands.fillingTime = [owner] { return owner ? owner->FillingTime() : 0.f; };
    hands.fill = player.fill;
    return hands;
}

Player* PlayerHands::PlayerOn(engine::SceneObject& object) { return object.TryGetComponent<Player>(); }
