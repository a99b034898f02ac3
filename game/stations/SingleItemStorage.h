#pragma once
// A storage of one item type that customers and staff may take from or put into.
#include "engine/core/Transform.h"
#include "game/stations/ItemType.h"
#include "game/stations/Storage.h"

class SingleItemStorage : public Storage {
public:
    ItemType itemType = ItemType::NULL_;
    bool canGet = false;  // customers and staff may take from it
    bool canPut = false;  // staff may put into it

    virtual void Init(ItemType type, int capacity) = 0;
    // Where a staff member stands to use the storage.
    virtual engine::Transform* GetAssistPoint() = 0;
    virtual bool CanGet() const { return canGet; }
    virtual bool CanPut() const { return canPut; }
    // False without capacity, else whether the object is active in the hierarchy.
    virtual bool IsActive() const { return maxCapacity > 0 && Owner().ActiveInHierarchy(); }

    template <class T>
    static void ReflectSingleItemStorage(engine::Fields<T>& f) {
        ReflectStorage(f);
        f.Field("itemType", &SingleItemStorage::itemType)
            .Field("canGet", &SingleItemStorage::canGet)
            .Field("canPut", &SingleItemStorage::canPut);
    }
};
