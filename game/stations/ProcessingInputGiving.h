#pragma once
// What fills a processing table's input: while the player stands in the input's volume, items of the
// input's type leave the player's back carrier for the input stack, one every 0.1 s. It sits on the
// input storage's object, whose own trigger only records the player's presence.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/stations/IPlayerGiving.h"
#include "game/stations/PlayerHands.h"
#include "game/stations/ProcessingInputStorage.h"

namespace engine {
class Collider;
}

class ProcessingInputGiving : public engine::Component, public IPlayerGiving {
public:
    static constexpr float GiveInterval = 0.1f;  // seconds

    engine::Ref<ProcessingInputStorage> storage;  // the input on this object when left empty

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Replaces a running giving routine.
    void PlayerGiving(Player& player) override;
    void PlayerGiving(const PlayerHands& hands) override;
    void StopGiving() override { routine_.Stop(); }

    static void Reflect(engine::Fields<ProcessingInputGiving>& f) { f.Field("storage", &ProcessingInputGiving::storage); }

private:
    engine::RoutineHandle routine_;
};
