/*
 * Stores items in a fixed row of slots, where storing takes the first empty slot and withdrawing
 * takes the first filled one. Init builds the slots and has to run before Store, because with no
 * slots Store destroys what it is given. Occupancy is recounted from the slots on demand, so no
 * counter can drift from them. Awake finds the behaviours on the same object, and the trigger
 * methods start and stop them as the player comes and goes.
 */
#include "game/stations/DetergentProductStorage.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/framework/Managers.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/Item.h"
#include "game/stations/PlayerHands.h"

namespace {

// The local pose is set after parenting because it is relative to the base. The item starts at
// scale zero and grows. OutBack runs past full size before settling, and the completion step then
// writes a scale of exactly one.
void Place(engine::SceneObject& item, const Slot& slot, engine::Transform& base, float growTime) {
    item.SetParent(&base.Owner(), false);
    engine::Transform& t = item.GetTransform();
    t.SetLocalPosition(slot.initialLocalPos);
    t.SetLocalRotation(slot.initialLocalRotation);
    t.SetLocalScale(engine::Vec3::Zero());
    engine::Transform* grown = &t;
    engine::Tween::LocalScale(t, 1.f, growTime)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(item)
        .OnComplete([grown] { grown->SetLocalScale(engine::Vec3::One()); });
}

}  // namespace

// [SECTION] lifecycle

void DetergentProductStorage::Awake() {
    // Looks only for behaviours whose flag is already set and keeps the first match. A flag
    // switched on after waking leaves its pointer null, and the trigger methods then skip that
    // side.
    for (size_t i = 0; i < Owner().ComponentCount(); ++i) {
        engine::Component& c = Owner().ComponentAt(i);
        if (IsTaking && !playerTaking) playerTaking = dynamic_cast<IPlayerTaking*>(&c);
        if (IsGiving && !playerGiving) playerGiving = dynamic_cast<IPlayerGiving*>(&c);
    }
}

void DetergentProductStorage::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player") || maxCapacity <= 0) return;
    Player* player = PlayerHands::PlayerOn(other.Owner());
    if (!player) return;
    if (IsTaking && playerTaking) playerTaking->PlayerTaking(*player);
    if (IsGiving && playerGiving) playerGiving->PlayerGiving(*player);
}

void DetergentProductStorage::OnTriggerExit(engine::Collider& other) {
    // Unlike the enter case, capacity is not tested here, so a storage whose capacity dropped to 0
    // while the player stood inside still stops its behaviours.
    if (!other.Owner().CompareTag("Player")) return;
    Player* player = PlayerHands::PlayerOn(other.Owner());
    if (!player) return;
    if (IsTaking) {
        if (FillingObject* fill = PlayerHands::Of(*player).fill.Get()) {
            fill->SetFill(0);
            fill->Show(false);
        }
        if (playerTaking) playerTaking->StopTaking();
    }
    if (IsGiving && playerGiving) playerGiving->StopGiving();
}

// [SECTION] operations

int DetergentProductStorage::Count() const {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) { return s->item.Get(); }));
}

void DetergentProductStorage::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    auto empty = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return !s->item.Get(); });
    if (empty == slots.end()) {
        Managers::Resource().Destory(*itemObj);
        return;
    }
    (*empty)->item.Reset(itemObj->TryGetComponent<Item>());
    Place(*itemObj, **empty, BasePoint(), 0.3f);
}

engine::SceneObject* DetergentProductStorage::Withdraw() {
    for (auto& slot : slots) {
        if (Item* item = slot->item.Get()) {
            // Only the slot lets go of the object. Its parent and pose stay as they were, so the
            // caller has to move it.
            slot->item.Reset();
            return &item->Owner();
        }
    }
    return nullptr;
}

void DetergentProductStorage::Init(std::shared_ptr<const StorageConfig> config, ItemType type, int capacity) {
    isInit_ = false;
    storageConfig = std::move(config);
    itemType = type;
    maxCapacity = capacity;
    std::vector<std::shared_ptr<Slot>> fresh;
    // The smaller number wins: a Capacity of 6 with 4 offsets gives 4 slots. A null configuration
    // gives none.
    const int poses = storageConfig ? std::min<int>(storageConfig->Capacity, static_cast<int>(storageConfig->offsets.size())) : 0;
    for (int i = 0; i < poses; ++i) {
        auto slot = std::make_shared<Slot>();
        slot->initialLocalPos = storageConfig->offsets[i].localPos;
        slot->adjustedLocalPos = slot->initialLocalPos;
        slot->initialLocalRotation = storageConfig->offsets[i].localRotation;
        fresh.push_back(std::move(slot));
    }
    // Filled places carry over by index and gaps are kept. With old slots 0, 1 and 4 filled and
    // three new poses, 0 and 1 get new items of the new type and the item of 4 is not replaced.
    for (size_t i = 0; i < slots.size() && i < fresh.size(); ++i) {
        if (!slots[i]->item) continue;
        engine::SceneObject& made = Managers::Resource().Create("Item/" + ItemTypeName(type));
        fresh[i]->item.Reset(made.TryGetComponent<Item>());
        Place(made, *fresh[i], BasePoint(), 0.2f);
    }
    // Has to come before the move: slots still holds the old items here, while afterwards Clear
    // would empty the new ones.
    Clear();
    slots = std::move(fresh);
    isInit_ = true;
}

// [SECTION] registration

void DetergentProductStorage::Reflect(engine::Fields<DetergentProductStorage>& f) {
    ReflectStorage(f);
    f.Field("IsTaking", &DetergentProductStorage::IsTaking)
        .Field("IsGiving", &DetergentProductStorage::IsGiving)
        .Field("itemType", &DetergentProductStorage::itemType);
}
