/*
 * Runs a per-frame routine that moves items from the storage to the chosen carrier, one per
 * elapsed filling time. A new start stops the running routine first, so one player is not served
 * twice.
 */
#include "game/stations/NormalStorageTaking.h"

#include "engine/core/Time.h"
#include "game/stations/PlayerCarrier.h"

void NormalStorageTaking::PlayerTaking(Player& player) { PlayerTaking(PlayerHands::Of(player)); }

void NormalStorageTaking::PlayerTaking(const PlayerHands& hands) {
    StopTaking();
    routine_ = engine::StartRoutine(*this, Taking(hands, engine::Ref<PlayerCarrier>(GetPlayerCarrier(hands))));
}

void NormalStorageTaking::StopTaking() { routine_.Stop(); }

PlayerCarrier* NormalStorageTaking::GetPlayerCarrier(const PlayerHands& hands) const {
    return takeCarrierType == PlayerCarrierType::FrontCarrier ? hands.frontCarrier.Get() : hands.backCarrier.Get();
}

engine::Task<void> NormalStorageTaking::Taking(PlayerHands hands, engine::Ref<PlayerCarrier> chosen) {
    float timer = 0;
    for (;;) {
        Storage* source = storage.Get();
        PlayerCarrier* carrier = chosen.Get();
        if (!source || !carrier || source->IsEmpty() || carrier->IsFull()) {
            // Waiting does not count: once there is stock and room again, a full filling time has
            // to pass.
            timer = 0;
        } else {
            timer += engine::Time::DeltaTime();
            if (timer >= hands.FillingTime()) {
                // The excess is dropped, so at most one item moves per frame. A disabled carrier
                // also restarts the wait but receives nothing.
                timer = 0;
                if (!carrier->IsFull() && !source->IsEmpty() && carrier->isEnabled) carrier->Store(source->Withdraw());
            }
        }
        co_await engine::NextFrame();
    }
}
