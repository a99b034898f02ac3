/*
 * Stacks items for take-away and links the player's trigger contact to the taking behaviour on the
 * same object. Entering starts the taking, leaving stops it and hides the fill display, while
 * Store and Withdraw work on the top of the shared slot list.
 */
#include "game/stations/TakeOutStorage.h"

#include "engine/physics/Collider.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/Item.h"
#include "game/stations/PlayerHands.h"

void TakeOutStorage::Awake() {
    // The search ends at the first component that implements IPlayerTaking; without one,
    // playerTaking stays null and entering does nothing.
    for (size_t i = 0; i < Owner().ComponentCount() && !playerTaking; ++i)
        playerTaking = dynamic_cast<IPlayerTaking*>(&Owner().ComponentAt(i));
}

void TakeOutStorage::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player") || !CanGet() || !playerTaking) return;
    if (Player* player = PlayerHands::PlayerOn(other.Owner())) playerTaking->PlayerTaking(*player);
}

void TakeOutStorage::OnTriggerExit(engine::Collider& other) {
    // CanGet is not asked here, so taking that has begun is stopped even if the storage has since
    // become unavailable.
    if (!other.Owner().CompareTag("Player")) return;
    Player* player = PlayerHands::PlayerOn(other.Owner());
    if (!player) return;
    if (FillingObject* fill = PlayerHands::Of(*player).fill.Get()) {
        fill->SetFill(0);
        fill->Show(false);
    }
    if (playerTaking) playerTaking->StopTaking();
}

void TakeOutStorage::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    StackStore(*itemObj);
}

engine::SceneObject* TakeOutStorage::Withdraw() {
    if (slots.empty()) return nullptr;
    std::shared_ptr<Slot> top = slots.back();
    slots.pop_back();
    Item* item = top->item.Get();
    if (!item) return nullptr;
    // An item withdrawn in flight loses its slot and with it the landing step that restores full
    // size, so the scale is set here.
    item->GetTransform().SetLocalScale(engine::Vec3::One());
    return &item->Owner();
}

void TakeOutStorage::Init(ItemType type, int capacity) {
    itemType = type;
    maxCapacity = capacity;
}

engine::Transform* TakeOutStorage::GetAssistPoint() {
    engine::SceneObject* point = assistantPoint.Get();
    return point ? &point->GetTransform() : &GetTransform();
}

void TakeOutStorage::Reflect(engine::Fields<TakeOutStorage>& f) {
    ReflectSingleItemStorage(f);
    f.Field("assistantPoint", &TakeOutStorage::assistantPoint);
}
