#pragma once
// Simulation records of item transfers between storages: one-shot requests served by the item-flow
// systems, and the carriers' shared count per item type.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ecs/EntityHandle.h"
#include "game/simulation/TransformRef.h"
#include "game/stations/ItemType.h"

namespace Project::GamePlay::Ecs {

// A carrier's count per item type. The carrier and its SlotsDic record share one map.
using SlotCountMap = std::map<ItemType, int>;

struct ItemRecive {
    std::deque<engine::Ref<engine::SceneObject>> itemObjs;  // first in, first out

    // A null object is not queued.
    void Recive(engine::SceneObject* itemObject) {
        if (itemObject) itemObjs.emplace_back(itemObject);
    }
    // The oldest queued object, or null when the queue is empty (or that object is gone).
    engine::SceneObject* Give() {
        if (itemObjs.empty()) return nullptr;
        engine::SceneObject* oldest = itemObjs.front().Get();
        itemObjs.pop_front();
        return oldest;
    }
    int Count() const { return static_cast<int>(itemObjs.size()); }
    bool IsEmpty() const { return itemObjs.empty(); }
};

struct ItemRecycle {
    TransformRef recyclePoint;
    std::function<void()> onItemRecycle;  // posts made before the request is served all run
};

struct ItemSpecificGive {
    ItemType giveItemType{};
};

struct ItemToEntity {
    // The receiving storage; checked for life when the item is handed over on a later frame.
    engine::ecs::EntityHandle toEntityId;
};

struct SetCapacity {
    int newCapacity = 0;
};

struct SlotsDic {
    std::shared_ptr<SlotCountMap> slotsDic;
};

}  // namespace Project::GamePlay::Ecs
