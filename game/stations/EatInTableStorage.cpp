/*
 * Keeps a pile of trash items scattered around the base point, recorded both as a stack of slots
 * and as a count per item type. Store records the slot first and only then starts the flight, so
 * an item can be withdrawn before it lands. Withdraw takes the newest slot and lowers the count
 * for its type.
 */
#include "game/stations/EatInTableStorage.h"

#include <memory>
#include <random>

#include "game/framework/Managers.h"
#include "game/framework/VantoUtility.h"
#include "game/stations/Item.h"
#include "game/stations/StorageItemMoveHandle.h"

namespace EatInSystem {

namespace {

float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(VantoUtility::Random()); }

}  // namespace

void EatInTableStorage::CreateTrashToStore() {
    if (trashItemTypes.empty()) return;
    // The distribution includes both ends, so the upper bound is size - 1; the empty check above
    // keeps that from becoming -1.
    const int pick = std::uniform_int_distribution<int>(0, static_cast<int>(trashItemTypes.size()) - 1)(VantoUtility::Random());
    engine::SceneObject& made = Managers::Resource().Create("Item/" + ItemTypeName(trashItemTypes[pick]));
    made.GetTransform().SetPosition(BasePoint().Position());
    Store(&made);
}

void EatInTableStorage::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    engine::Vec3 offset{Uniform(-2, 2), Uniform(-2, 2), Uniform(-2, 2)};
    offset.y = 0;
    Item* item = itemObj->TryGetComponent<Item>();
    auto slot = std::make_shared<Slot>();
    // The size is read before the push, so the fourth item gets y = 3.
    slot->coord = {0, static_cast<int>(slots.size()), 0};
    slot->initialLocalPos = offset;
    slot->adjustedLocalPos = offset;
    slot->isStill = true;
    slot->item.Reset(item);
    slots.push_back(slot);
    if (item) ++slotsDic[item->itemType];

    engine::Transform& base = BasePoint();
    engine::Ref<engine::SceneObject> baseObject(&base.Owner());
    engine::Ref<engine::SceneObject> landing(itemObj);
    // Held weakly so that a withdrawn slot can expire; the landing callback then leaves the item
    // alone instead of pulling it back under the base object.
    std::weak_ptr<Slot> placed = slot;
    StorageItemMoveHandle::FlyToTransform(*itemObj, base, offset, 0.4f, 3.f, [baseObject, landing, placed] {
        auto s = placed.lock();
        engine::SceneObject* o = landing.Get();
        engine::SceneObject* b = baseObject.Get();
        if (!s || !o || !b) return;
        o->SetParent(b, true);
        o->GetTransform().SetLocalPosition(s->initialLocalPos);
        o->GetTransform().SetLocalEulerAngles({Uniform(0, 20), Uniform(0, 360), Uniform(0, 10)});
        s->isStill = false;
    });
}

engine::SceneObject* EatInTableStorage::Withdraw() {
    if (slots.empty()) return nullptr;
    std::shared_ptr<Slot> top = slots.back();
    slots.pop_back();
    Item* item = top->item.Get();
    if (!item) return nullptr;
    auto it = slotsDic.find(item->itemType);
    // With two forks, the first withdrawal leaves a count of 1 and the second erases the entry, so
    // no type stays listed at zero.
    if (it != slotsDic.end() && --it->second <= 0) slotsDic.erase(it);
    return &item->Owner();
}

void EatInTableStorage::Reflect(engine::Fields<EatInTableStorage>& f) {
    ReflectStorage(f);
    f.Field("trashItemTypes", &EatInTableStorage::trashItemTypes);
}

}  // namespace EatInSystem
