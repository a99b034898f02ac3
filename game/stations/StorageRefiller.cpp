#include "game/stations/StorageRefiller.h"

#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "game/stations/Item.h"
#include "game/framework/Managers.h"

void StorageRefiller::Start() {
    timer = 0;
    // Bounded by the capacity as well: an item that never counts as stored must not loop for ever.
    const NormalStorage* target = storage.Get();
    const int capacity = target ? target->maxCapacity : 0;
    for (int n = 0; n < capacity && AddOne(); ++n) {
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
    if (broken_ || !target || target->maxCapacity <= 0 || target->IsFull()) return false;
    // Made at the storage's base point, so it only drops onto the stack.
    const std::string path = "Item/" + ItemTypeName(target->itemType);
    engine::SceneObject& item = Managers::Resource().Create(path, &target->BasePoint().Owner());
    if (!item.TryGetComponent<Item>()) {
        engine::Log::Error("StorageRefiller: the template " + engine::Resources::Current().ResourceFile("Prefabs/" + path).string() +
                           " has no Item component; " + Owner().Name() + " stops refilling " + target->Owner().Name());
        Managers::Resource().Destory(item);
        broken_ = true;
        return false;
    }
    target->Store(&item);
    return true;
}
