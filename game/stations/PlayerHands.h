#pragma once
// What the hand-over stations use of the player: its two stacks, its pick-up time and its own
// progress bar. Stations resolve it from the Player once per visit; tests build it directly.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Player;
class PlayerCarrier;
class FillingObject;

struct PlayerHands {
    engine::Ref<PlayerCarrier> frontCarrier;
    engine::Ref<PlayerCarrier> backCarrier;
    std::function<float()> fillingTime;  // seconds per item taken, read each frame
    engine::Ref<FillingObject> fill;

    float FillingTime() const { return fillingTime ? fillingTime() : 0; }

    static PlayerHands Of(Player& player);
    // The Player component on the object; null when it has none.
    static Player* PlayerOn(engine::SceneObject& object);
};
