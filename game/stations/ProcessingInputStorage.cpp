#include "game/stations/ProcessingInputStorage.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/stations/Item.h"
#include "game/stations/StorageItemMoveHandle.h"

void ShowStackCount(const engine::Ref<engine::SceneObject>& label, int count, int capacity) {
    engine::SceneObject* root = label.Get();
    if (!root) return;
    if (auto* text = root->TryGetComponentInChildren<engine::Text>(true))
        text->text = std::to_string(count) + "/" + std::to_string(capacity);
}

void ProcessingInputStorage::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) playerInRange = true;
}

void ProcessingInputStorage::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) playerInRange = false;
}

void ProcessingInputStorage::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    const float y = StackHeight();
    auto slot = std::make_shared<Slot>();
    slot->coord = {0, Count(), 0};
    slot->initialLocalPos = {0, y, 0};
    slot->adjustedLocalPos = {0, y, 0};
    slot->item.Reset(itemObj->TryGetComponent<Item>());
    slots.push_back(slot);
    RefreshLabel();
    StorageItemMoveHandle::PositionFlyToTarget(*itemObj, slot, BasePoint());
}

engine::SceneObject* ProcessingInputStorage::Withdraw() {
    engine::SceneObject* item = Storage::Withdraw();
    RefreshLabel();
    return item;
}

void ProcessingInputStorage::Init(int capacity, ItemType type) {
    maxCapacity = capacity;
    itemType = type;
    RefreshLabel();
}

void ProcessingInputStorage::RefreshLabel() { ShowStackCount(maxLabel, Count(), maxCapacity); }

void ProcessingInputStorage::Reflect(engine::Fields<ProcessingInputStorage>& f) {
    ReflectStorage(f);
    f.Field("itemType", &ProcessingInputStorage::itemType)
        .Field("assistantPoint", &ProcessingInputStorage::assistantPoint)
        .Field("maxLabel", &ProcessingInputStorage::maxLabel);
}
