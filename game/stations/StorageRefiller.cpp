#include "game/stations/StorageRefiller.h"

#include "engine/core/Time.h"
#include "game/framework/Managers.h"

void StorageRefiller::Start() {
    timer = 0;
    while (AddOne()) {
    }
}

void StorageRefiller::Update() {
    timer += engine::Time::DeltaTime();
    if (timer < interval) return;
    timer = 0;
    AddOne();
}

bool StorageRefiller::AddOne() {
    NormalStorage* target = storage.Get();
    if (!target || target->maxCapacity <= 0 || target->IsFull()) return false;
    // Made at the storage's base point, so it only drops onto the stack.
    engine::SceneObject& item =
        Managers::Resource().Create("Item/" + ItemTypeName(target->itemType), &target->BasePoint().Owner());
    target->Store(&item);
    return true;
}
