#pragma once
// An input stack of a processing table, with a "count/capacity" label.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/stations/ItemType.h"
#include "game/stations/Storage.h"

namespace engine {
class Collider;
}

class ProcessingInputStorage : public Storage {
public:
    ItemType itemType = ItemType::NULL_;
    engine::Ref<engine::SceneObject> assistantPoint;
    engine::Ref<engine::SceneObject> maxLabel;  // its child text shows the count
    bool playerInRange = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsFull() const override { return Count() >= maxCapacity; }
    bool IsEmpty() const override { return Count() <= 0; }
    void Store(engine::SceneObject* itemObj) override;
    engine::SceneObject* Withdraw() override;
    bool IsActive() const { return maxCapacity > 0; }
    void Init(int capacity, ItemType type);
    void RefreshLabel();

    static void Reflect(engine::Fields<ProcessingInputStorage>& f);
};

// Shared by the processing table's input and output stacks: "count/capacity" on the label's child text.
void ShowStackCount(const engine::Ref<engine::SceneObject>& label, int count, int capacity);
