/*
 * Keeps an input stack and its label in step: Store, Withdraw and Init each end in RefreshLabel,
 * which writes the current count and capacity. Code that changes the stack or maxCapacity another
 * way must call RefreshLabel itself.
 */
#include "game/stations/ProcessingInputStorage.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/stations/Item.h"

// Does nothing when the label or its text is absent. Three items at capacity 8 read "3/8".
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
    StackStore(*itemObj);
    RefreshLabel();
}

engine::SceneObject* ProcessingInputStorage::Withdraw() {
    engine::SceneObject* item = Storage::Withdraw();
    RefreshLabel();
    return item;
}

void ProcessingInputStorage::Init(int capacity, ItemType type) {
    // Items already stacked stay. IsFull compares with >=, so a stack above a lowered capacity
    // still counts as full, and capacity 0 makes the input inactive.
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
