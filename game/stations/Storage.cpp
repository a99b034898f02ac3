/*
 * Keeps a stack of slots whose last element is the top, and moves item objects on and off it.
 * StackStore adds a slot and starts the flight, Withdraw pops one, and Clear destroys what is
 * left.
 */
#include "game/stations/Storage.h"

#include "game/framework/Managers.h"
#include "game/stations/Item.h"
#include "game/stations/StorageItemMoveHandle.h"

Project::GamePlay::Entity* Storage::Entity() {
    if (!entity) entity.Reset(Owner().TryGetComponent<Project::GamePlay::Entity>());
    return entity.Get();
}

engine::Transform& Storage::BasePoint() const {
    if (engine::SceneObject* base = storageBasePoint.Get()) return base->GetTransform();
    return GetTransform();
}

engine::SceneObject* Storage::Withdraw() {
    if (slots.empty()) return nullptr;
    // The slot is popped even if its item is already gone, so null can also come from a storage
    // that was not empty.
    std::shared_ptr<Slot> top = slots.back();
    slots.pop_back();
    Item* item = top->item.Get();
    return item ? &item->Owner() : nullptr;
}

void Storage::Clear() {
    for (auto& slot : slots)
        if (Item* item = slot->item.Get()) Managers::Resource().Destory(item->Owner());
    slots.clear();
}

float Storage::StackHeight() const {
    float height = 0;
    for (const auto& slot : slots)
        if (Item* item = slot->item.Get()) height += item->height;
    return height;
}

void Storage::StackStore(engine::SceneObject& itemObj) {
    // Measured before the new slot is added: over items of height 0.3 and 0.2 the third rests at y
    // 0.5 with coord.y 2.
    const float y = StackHeight();
    auto slot = std::make_shared<Slot>();
    slot->coord = {0, static_cast<int>(slots.size()), 0};
    slot->initialLocalPos = {0, y, 0};
    slot->adjustedLocalPos = {0, y, 0};
    slot->item.Reset(itemObj.TryGetComponent<Item>());
    slots.push_back(slot);
    StorageItemMoveHandle::PositionFlyToTarget(itemObj, slot, BasePoint());
}
