#include "game/stations/NormalStorageGiving.h"

#include "engine/core/Time.h"
#include "game/stations/PlayerCarrier.h"

void NormalStorageGiving::PlayerGiving(Player& player) { PlayerGiving(PlayerHands::Of(player)); }

void NormalStorageGiving::PlayerGiving(const PlayerHands& hands) {
    StopGiving();
    routine_ = engine::StartRoutine(*this, Giving(hands));
}

void NormalStorageGiving::StopGiving() { routine_.Stop(); }

engine::Task<void> NormalStorageGiving::Giving(PlayerHands hands) {
    float timer = 0;
    for (;;) {
        NormalStorage* target = storage.Get();
        PlayerCarrier* back = hands.backCarrier.Get();
        if (!target || !back || back->IsEmpty() || target->IsFull()) {
            timer = 0;
        } else {
            timer += engine::Time::DeltaTime();
            if (timer >= GiveInterval) {
                timer = 0;
                // A back carrier without the storage's type gives nothing; the routine keeps trying.
                if (engine::SceneObject* item = back->Withdraw(target->itemType)) target->Store(item);
            }
        }
        co_await engine::NextFrame();
    }
}
