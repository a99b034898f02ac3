#pragma once
// The stack a take-away table or plain kitchen cooks into. A stored item takes its slot at once, so
// an item still flying to the stack already counts towards full. The player takes from it while
// standing in its volume, through the taking behaviour on the same object.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/stations/IPlayerTaking.h"
#include "game/stations/SingleItemStorage.h"

namespace engine {
class Collider;
}

class TakeOutStorage : public SingleItemStorage {
public:
    IPlayerTaking* playerTaking = nullptr;  // found on this object when it wakes
    engine::Ref<engine::SceneObject> assistantPoint;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int Count() const override { return static_cast<int>(slots.size()); }
    bool IsFull() const override { return Count() >= maxCapacity; }
    bool IsEmpty() const override { return Count() <= 0; }
    // Onto the top of the stack, at the height of the items below.
    void Store(engine::SceneObject* itemObj) override;
    // The top item, back at full size; null when empty.
    engine::SceneObject* Withdraw() override;
    // Type and capacity; the stored items stay.
    void Init(ItemType type, int capacity) override;
    engine::Transform* GetAssistPoint() override;

    static void Reflect(engine::Fields<TakeOutStorage>& f);
};
