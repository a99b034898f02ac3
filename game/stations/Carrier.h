#pragma once
// An item stack on a character. Putting an item on, handing the top item to another storage,
// throwing it away and emptying the stack are requests on the carrier's simulation entity, carried
// out by the item-flow systems on the next frames; between posting and serving, Count and IsFull
// still show the old stack, so callers pace their requests. Only the typed withdraw acts at once.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "game/simulation/ItemFlowComponents.h"
#include "game/stations/Storage.h"

class Carrier : public Storage {
public:
    // Shared with the SlotsDic record of the carrier's entity, so the systems keep the counts.
    std::shared_ptr<Project::GamePlay::Ecs::SlotCountMap> slotsDic =
        std::make_shared<Project::GamePlay::Ecs::SlotCountMap>();

    // Queues the object on the entity's receive request; a null object queues nothing.
    void Store(engine::SceneObject* itemObj) override;
    // Not supported on carriers: logs and returns null.
    engine::SceneObject* Withdraw() override;
    // Requests an emptying.
    void Clear() override;
    // Takes the topmost item of that type out at once (slots above it move down); null without one.
    virtual engine::SceneObject* Withdraw(ItemType itemType);
    // Requests that the top item fly to the transform; callbacks posted before it is served all run
    // when that one item lands.
    virtual void RecycleWithdrawToTransform(engine::Transform& transform, std::function<void()> onItemRecycle);
    // Requests that the top item go to the storage's entity. One transfer per carrier until served.
    virtual void WithdrawObjToOtherStorage(Storage& storage);
    virtual void InvokeOnCountChanged(int valueChanged);

    void SetCapacity(int capacity) { maxCapacity = capacity; }
    int AddOnCountChange(std::function<void(int)> listener);
    void RemoveOnCountChange(int id);

    // The number of items of the type, as the shared counts say.
    int CountOf(ItemType itemType) const;

    static void Reflect(engine::Fields<Carrier>& f) { ReflectStorage(f); }

protected:
    // The removed slot's item, after the counts and the slots above were lowered; null without one.
    Item* TakeTopmostOfType(ItemType itemType);
    // The carrier's live entity id; logs and gives -1 when it has none.
    int RequestEntity(const char* request);
    void PostTransferTo(Storage& storage);

private:
    std::vector<std::pair<int, std::function<void(int)>>> onCountChange_;
    int nextListenerId_ = 1;
};
