#pragma once
// The giving loop the player's delivery stations share: while it runs, one item of the storage's type
// leaves the player's back carrier every `interval` seconds as long as the storage has room. The timer
// starts again whenever the carrier is empty or the storage full.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/task/Task.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/PlayerHands.h"

template <class Target>
engine::Task<void> GiveFromBackCarrier(PlayerHands hands, engine::Ref<Target> storage, float interval) {
    float timer = 0;
    for (;;) {
        Target* target = storage.Get();
        PlayerCarrier* back = hands.backCarrier.Get();
        if (!target || !back || back->IsEmpty() || target->IsFull()) {
            timer = 0;
        } else {
            timer += engine::Time::DeltaTime();
            if (timer >= interval) {
                timer = 0;
                // A back carrier without the storage's type gives nothing; the loop keeps trying.
                if (engine::SceneObject* item = back->Withdraw(target->itemType)) target->Store(item);
            }
        }
        co_await engine::NextFrame();
    }
}
