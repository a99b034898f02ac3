#pragma once
// The player gives: while the player stands in the storage's volume, items of the storage's type
// leave the player's back carrier for the storage, one every 0.1 s.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/stations/IPlayerGiving.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/PlayerHands.h"

class NormalStorageGiving : public engine::Component, public IPlayerGiving {
public:
    static constexpr float GiveInterval = 0.1f;  // seconds

    engine::Ref<NormalStorage> storage;

    // Replaces a running giving routine.
    void PlayerGiving(Player& player) override;
    void PlayerGiving(const PlayerHands& hands) override;
    void StopGiving() override;

    static void Reflect(engine::Fields<NormalStorageGiving>& f) { f.Field("storage", &NormalStorageGiving::storage); }

private:
    engine::Task<void> Giving(PlayerHands hands);

    engine::RoutineHandle routine_;
};
