#pragma once
// The player gives detergent: while the player stands in the receive storage's volume, one item of
// its type leaves the player's back carrier every 0.1 s while the storage has room.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/stations/DetergentProductStorage.h"
#include "game/stations/IPlayerGiving.h"
#include "game/stations/PlayerHands.h"

class DetergentStorageGiving : public engine::Component, public IPlayerGiving {
public:
    static constexpr float GiveInterval = 0.1f;  // seconds

    engine::Ref<DetergentProductStorage> storage;

    void PlayerGiving(Player& player) override;
    void PlayerGiving(const PlayerHands& hands) override;
    void StopGiving() override { routine_.Stop(); }

    static void Reflect(engine::Fields<DetergentStorageGiving>& f) {
        f.Field("storage", &DetergentStorageGiving::storage);
    }

private:
    engine::Task<void> Giving(PlayerHands hands);

    engine::RoutineHandle routine_;
};
