#pragma once
// The output stack of a processing table, with a "count/capacity" label. The player takes from it
// with the front carrier while standing in its volume.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/stations/PlayerHands.h"
#include "game/stations/SingleItemStorage.h"

namespace engine {
class Collider;
}

class ProcessingOutputStorage : public SingleItemStorage {
public:
    engine::Ref<engine::SceneObject> assistantPoint;
    engine::Ref<engine::SceneObject> maxLabel;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsFull() const override { return Count() >= maxCapacity; }
    bool IsEmpty() const override { return Count() <= 0; }
    void Store(engine::SceneObject* itemObj) override;
    // The top item back at full size; null when empty.
    engine::SceneObject* Withdraw() override;
    void Init(ItemType type, int capacity) override;
    engine::Transform* GetAssistPoint() override;
    void RefreshLabel();
    // The taking routine for a player; a new one replaces a running one.
    void StartTaking(const PlayerHands& hands);
    void StopTaking() { taking_.Stop(); }

    static void Reflect(engine::Fields<ProcessingOutputStorage>& f);

private:
    engine::Task<void> Taking(PlayerHands hands);

    engine::RoutineHandle taking_;
};
