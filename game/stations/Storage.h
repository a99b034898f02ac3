#pragma once
// The base of every item storage: an ordered list of slots (index 0 at the bottom of a stack) whose
// item objects hang under the base point. Storages that take part in the simulation's transfers
// (carriers, chairs) own an entity, and the item-flow systems change their slot list directly.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/simulation/Entity.h"
#include "game/stations/Slot.h"

class Storage : public engine::Component {
public:
    engine::Ref<Project::GamePlay::Entity> entity;
    bool isInitId = false;
    int maxCapacity = 0;
    engine::Ref<engine::SceneObject> storageBasePoint;

    void Start() override { isInitId = true; }

    // The entity link on this object, looked up again whenever the cached one is gone; null without one.
    Project::GamePlay::Entity* Entity();
    void SetEntity(Project::GamePlay::Entity* link) { entity.Reset(link); }
    std::vector<std::shared_ptr<Slot>>& Slots() { return slots; }
    const std::vector<std::shared_ptr<Slot>>& Slots() const { return slots; }
    // The base point's transform; the storage's own transform when none is set.
    engine::Transform& BasePoint() const;

    virtual int Count() const { return static_cast<int>(slots.size()); }
    // Full at capacity or above, so a lowered capacity never lets a storage overfill.
    virtual bool IsFull() const { return Count() >= maxCapacity; }
    virtual bool IsEmpty() const { return Count() == 0; }
    virtual void Store(engine::SceneObject* /*itemObj*/) {}
    // Removes the top slot and hands its object to the caller; null when empty.
    virtual engine::SceneObject* Withdraw();
    // Destroys every item object through the resource loader and empties the slot list.
    virtual void Clear();

    // The sum of the heights of the items the slots hold (items in flight included).
    float StackHeight() const;

    template <class T>
    static void ReflectStorage(engine::Fields<T>& f) {
        f.Field("maxCapacity", &Storage::maxCapacity).Field("storageBasePoint", &Storage::storageBasePoint);
    }
    static void Reflect(engine::Fields<Storage>& f) { ReflectStorage(f); }

protected:
    // Stacks the item on a new top slot at the summed height of the items below and flies it there.
    void StackStore(engine::SceneObject& itemObj);

    std::vector<std::shared_ptr<Slot>> slots;
};
