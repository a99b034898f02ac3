#pragma once
// The player takes: while the player stands in the storage's volume, the storage's top item goes onto
// one of the player's carriers every pick-up time (the player's filling time, read each frame).
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/stations/IPlayerTaking.h"
#include "game/stations/PlayerHands.h"
#include "game/stations/Storage.h"

class PlayerCarrier;

class NormalStorageTaking : public engine::Component, public IPlayerTaking {
public:
    enum class PlayerCarrierType { BackCarrier = 0, FrontCarrier = 1 };

    PlayerCarrierType takeCarrierType = PlayerCarrierType::BackCarrier;
    engine::Ref<Storage> storage;

    // Replaces a running taking routine; the carrier is chosen once, here.
    void PlayerTaking(Player& player) override;
    void PlayerTaking(const PlayerHands& hands) override;
    void StopTaking() override;
    PlayerCarrier* GetPlayerCarrier(const PlayerHands& hands) const;

    static void Reflect(engine::Fields<NormalStorageTaking>& f) {
        f.Field("takeCarrierType", &NormalStorageTaking::takeCarrierType).Field("storage", &NormalStorageTaking::storage);
    }

private:
    engine::Task<void> Taking(PlayerHands hands, engine::Ref<PlayerCarrier> carrier);

    engine::RoutineHandle routine_;
};
