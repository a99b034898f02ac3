/*
 * Keeps a station's items in one slot list that works in two ways: as a stack taken from its end,
 * or as places on the poses of a StorageConfig, which stay in the list when emptied. Store and
 * Withdraw branch on that mode, and Count, which looks at items rather than slots, drives the
 * capacity checks. Awake finds the behaviour that matches effectType, and the trigger callbacks
 * start and stop it as the player comes and goes. A posed Init needs the config to be loaded
 * first.
 */
#include "game/stations/NormalStorage.h"

#include <algorithm>

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/framework/Managers.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/Item.h"
#include "game/stations/PlayerHands.h"

namespace {

std::shared_ptr<Slot> PosedSlot(const ItemPosition& pose) {
    auto slot = std::make_shared<Slot>();
    slot->initialLocalPos = pose.localPos;
    slot->adjustedLocalPos = pose.localPos;
    slot->initialLocalRotation = pose.localRotation;
    return slot;
}

engine::SceneObject& NewItem(ItemType type) { return Managers::Resource().Create("Item/" + ItemTypeName(type)); }

void PlaceAt(engine::SceneObject& itemObj, const Slot& slot, engine::Transform& parent) {
    // Parents first, because the position and rotation below are local to the new parent.
    itemObj.SetParent(&parent.Owner(), false);
    itemObj.GetTransform().SetLocalPosition(slot.initialLocalPos);
    itemObj.GetTransform().SetLocalRotation(slot.initialLocalRotation);
}

}  // namespace

// [SECTION] lifecycle

void NormalStorage::Awake() {
    // The first component with the matching interface wins. Only the pointer for the current
    // effectType is looked up, so the other one stays null and the trigger checks both.
    for (size_t i = 0; i < Owner().ComponentCount(); ++i) {
        engine::Component& c = Owner().ComponentAt(i);
        if (effectType == StorageEffectType::Taking && !playerTaking) playerTaking = dynamic_cast<IPlayerTaking*>(&c);
        if (effectType == StorageEffectType::Giving && !playerGiving) playerGiving = dynamic_cast<IPlayerGiving*>(&c);
    }
}

void NormalStorage::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player") || maxCapacity <= 0) return;
    if (Player* player = PlayerHands::PlayerOn(other.Owner())) {
        if (effectType == StorageEffectType::Taking && playerTaking) playerTaking->PlayerTaking(*player);
        if (effectType == StorageEffectType::Giving && playerGiving) playerGiving->PlayerGiving(*player);
    }
}

void NormalStorage::OnTriggerExit(engine::Collider& other) {
    // Unlike entering, leaving does not check the capacity, so a routine started earlier is still
    // stopped if the capacity has since dropped to 0.
    if (!other.Owner().CompareTag("Player")) return;
    if (Player* player = PlayerHands::PlayerOn(other.Owner())) PlayerLeft(PlayerHands::Of(*player));
}

// [SECTION] operations

int NormalStorage::Count() const {
    // Counts items, not slots: a posed storage with 4 slots of which 1 is filled counts 1.
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s->item.Get(); }));
}

bool NormalStorage::IsFull() const {
    // At or above, because Init can lower a stack's capacity below the number of items it keeps.
    if (Count() >= maxCapacity) return true;
    if (!IsConfigStoragePlaceType()) return false;
    const bool freeSlot = std::any_of(slots.begin(), slots.end(), [](const auto& s) { return !s->item.Get(); });
    // Poses can run out before the capacity does. With capacity 6 and 4 poses, 4 filled slots
    // count as full; with 3 filled slots in the list it is not full, since FreeSlot can still
    // append the fourth.
    return !freeSlot && static_cast<int>(slots.size()) >= PoseCount();
}

void NormalStorage::Init(ItemType type, int capacity) {
    if (!IsConfigStoragePlaceType()) {
        itemType = type;
        maxCapacity = capacity;
        return;
    }
    // Returns before anything is changed, so a posed storage without a config keeps its old type,
    // capacity and items.
    if (!storageConfig) {
        engine::Log::Error("没有拿到当前StorageConfig配置");
        return;
    }
    // Reads as not initialised while the slots are rebuilt; the flag goes up again only once the
    // new list is in place.
    SetIsInit(false);
    maxCapacity = capacity;
    itemType = type;
    std::vector<std::shared_ptr<Slot>> fresh;
    for (int i = 0; i < PoseCount(); ++i) fresh.push_back(PosedSlot(storageConfig->offsets[i]));
    engine::Transform& base = BasePoint();
    // A pose list shorter than the old fill pattern re-makes only the items that fit.
    for (size_t i = 0; i < slots.size() && i < fresh.size(); ++i) {
        // Indices are kept: an item in slot 3 is re-made on pose 3, and empty places stay empty.
        if (!slots[i]->item) continue;
        engine::SceneObject& made = NewItem(type);
        fresh[i]->item.Reset(made.TryGetComponent<Item>());
        PlaceAt(made, *fresh[i], base);
        // Starts at zero size and grows to full size over 0.2 s; the completion callback then sets
        // the scale to exactly one.
        made.GetTransform().SetLocalScale(engine::Vec3::Zero());
        engine::Transform* scaled = &made.GetTransform();
        engine::Tween::LocalScale(made.GetTransform(), 1.f, 0.2f)
            .SetEase(engine::Ease::OutBack)
            .SetTarget(made)
            .OnComplete([scaled] { scaled->SetLocalScale(engine::Vec3::One()); });
    }
    // Runs while slots still holds the old list, so the old items are cleared and the new ones,
    // held only in fresh, are not. Swapping the lists first would clear the new items instead.
    Storage::Clear();
    slots = std::move(fresh);
    SetIsInit(true);
}

void NormalStorage::ResetAndSpawnItem(int spawnItemCount) {
    if (!IsConfigStoragePlaceType()) {
        engine::Log::Error("还没有实现这个方法");
        return;
    }
    // The pose count is part of the minimum so that offsets is never read past its end: capacity
    // 6, request 5 and 4 poses give 4 items. Without a config it is 0, which ends the method
    // before storageConfig is used.
    const int n = std::min({maxCapacity, spawnItemCount, PoseCount()});
    // Clears even when nothing is to be spawned, so a count of 0 or less empties the storage.
    Clear();
    if (n <= 0) return;
    engine::Transform& base = BasePoint();
    for (int i = 0; i < n; ++i) {
        auto slot = PosedSlot(storageConfig->offsets[i]);
        engine::SceneObject& made = NewItem(itemType);
        slot->item.Reset(made.TryGetComponent<Item>());
        PlaceAt(made, *slot, base);
        slots.push_back(std::move(slot));
    }
}

void NormalStorage::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    if (!IsConfigStoragePlaceType()) {
        StackStore(*itemObj);
        return;
    }
    // Both limits must hold: room under the capacity and a free or addable pose.
    std::shared_ptr<Slot> slot = Count() < maxCapacity ? FreeSlot() : nullptr;
    if (!slot) {
        // The storage takes over the object it is given, and one that finds no place is destroyed.
        // Check IsFull before handing over an item that must survive.
        Managers::Resource().Destory(*itemObj);
        return;
    }
    StoreInSlot(*itemObj, slot, BasePoint(), storeEffectType);
}

engine::SceneObject* NormalStorage::Withdraw() {
    if (!IsConfigStoragePlaceType()) {
        if (slots.empty()) return nullptr;
        std::shared_ptr<Slot> top = slots.back();
        // The slot goes along with its item, and it goes even if its item is no longer there, in
        // which case the caller gets null.
        slots.pop_back();
        Item* item = top->item.Get();
        if (!item) return nullptr;
        item->GetTransform().SetLocalScale(engine::Vec3::One());
        return &item->Owner();
    }
    for (auto& slot : slots) {
        if (Item* item = slot->item.Get()) {
            // Only the item reference is dropped. The slot stays so that FreeSlot can fill the
            // same pose again; the search runs from the front, so the lowest filled pose is
            // emptied first.
            slot->item.Reset();
            return &item->Owner();
        }
    }
    return nullptr;
}

void NormalStorage::Clear() { Storage::Clear(); }

engine::Transform* NormalStorage::GetAssistPoint() {
    engine::SceneObject* point = assistantPoint.Get();
    return point ? &point->GetTransform() : nullptr;
}

void NormalStorage::StoreInSlot(engine::SceneObject& itemObj, const std::shared_ptr<Slot>& slot,
                                engine::Transform& parent, StorageItemMoveHandle::EffectType effect) {
    switch (effect) {
        case StorageItemMoveHandle::EffectType::PositionFlyToTarget:
            StorageItemMoveHandle::PositionFlyToTarget(itemObj, slot, parent);
            return;
        case StorageItemMoveHandle::EffectType::InstantiateInTarget:
            StorageItemMoveHandle::InstantiateInTarget(itemObj, slot, parent);
            return;
    }
    // Reached only by a value outside the two cases, as each of them returns. The item is then
    // neither placed nor destroyed here.
    engine::Log::Error("没有当前表现的对应方式");
}

// The same choice as in OnTriggerEnter, for a caller that already has the player's hands.
void NormalStorage::PlayerEntered(const PlayerHands& hands) {
    if (maxCapacity <= 0) return;
    if (effectType == StorageEffectType::Taking && playerTaking) playerTaking->PlayerTaking(hands);
    if (effectType == StorageEffectType::Giving && playerGiving) playerGiving->PlayerGiving(hands);
}

void NormalStorage::PlayerLeft(const PlayerHands& hands) {
    if (effectType == StorageEffectType::Taking) {
        if (FillingObject* fill = hands.fill.Get()) {
            // Empties and hides the player's progress bar, which would otherwise keep showing a
            // half-done pick-up.
            fill->SetFill(0);
            fill->Show(false);
        }
        if (playerTaking) playerTaking->StopTaking();
    } else if (playerGiving) {
        playerGiving->StopGiving();
    }
}

// [SECTION] placement

int NormalStorage::PoseCount() const {
    if (!storageConfig) return 0;
    // Limits the configured number to the poses that exist: Capacity 8 with 5 offsets gives 5, and
    // a negative Capacity gives 0.
    return std::clamp(storageConfig->Capacity, 0, static_cast<int>(storageConfig->offsets.size()));
}

std::shared_ptr<Slot> NormalStorage::FreeSlot() {
    for (auto& slot : slots)
        if (!slot->item) return slot;
    // Slots lost to a clear or a partial reset come back from the poses while there is capacity.
    const int next = static_cast<int>(slots.size());
    if (next >= PoseCount()) return nullptr;
    slots.push_back(PosedSlot(storageConfig->offsets[next]));
    return slots.back();
}

// [SECTION] registration

void NormalStorage::Reflect(engine::Fields<NormalStorage>& f) {
    ReflectSingleItemStorage(f);
    f.Field("effectType", &NormalStorage::effectType)
        .Field("storagePlaceType", &NormalStorage::storagePlaceType)
        .Field("storeEffectType", &NormalStorage::storeEffectType)
        .Field("assistantPoint", &NormalStorage::assistantPoint)
        .Custom("storageConfig", [](const engine::Json& j, NormalStorage& storage, engine::ReadContext& ctx) {
            // Dropped first, so a null or empty path leaves the storage without a config, which
            // PoseCount reports as 0 poses.
            storage.storageConfig.reset();
            if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
            if (!j.is_string()) ctx.Fail("storageConfig", "expected the resource path of a storage config");
            storage.storageConfig = engine::Resources::Current().TryLoad<StorageConfig>(j.get<std::string>());
            if (!storage.storageConfig) ctx.Fail("storageConfig", "no storage config at '" + j.get<std::string>() + "'");
        });
}
