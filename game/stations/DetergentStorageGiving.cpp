#include "game/stations/DetergentStorageGiving.h"

#include "engine/core/Time.h"
#include "game/stations/PlayerCarrier.h"

void DetergentStorageGiving::PlayerGiving(Player& player) { PlayerGiving(PlayerHands::Of(player)); }

void DetergentStorageGiving::PlayerGiving(const PlayerHands& hands) {
    StopGiving();
    routine_ = engine::StartRoutine(*this, Giving(hands));
}

engine::Task<void> DetergentStorageGiving::Giving(PlayerHands hands) {
    float timer = 0;
    for (;;) {
        DetergentProductStorage* target = storage.Get();
        PlayerCarrier* back = hands.backCarrier.Get();
        if (!target || !back || back->IsEmpty() || target->IsFull()) {
            timer = 0;
        } else {
            timer += engine::Time::DeltaTime();
            if (timer >= GiveInterval) {
                timer = 0;
                if (!target->IsFull())
                    if (engine::SceneObject* item = back->Withdraw(target->itemType)) target->Store(item);
            }
        }
        co_await engine::NextFrame();
    }
}
