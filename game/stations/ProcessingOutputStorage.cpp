/*
 * Holds finished products and hands them to a player standing in the volume. Entering starts the
 * Taking routine, which advances the player's bar each frame and moves an item to the front
 * carrier when the time is up; leaving clears the bar and stops the routine.
 */
#include "game/stations/ProcessingOutputStorage.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/Item.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/ProcessingInputStorage.h"

void ProcessingOutputStorage::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player") || !CanGet()) return;
    if (Player* player = PlayerHands::PlayerOn(other.Owner())) StartTaking(PlayerHands::Of(*player));
}

void ProcessingOutputStorage::OnTriggerExit(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    if (Player* player = PlayerHands::PlayerOn(other.Owner()))
        if (FillingObject* fill = PlayerHands::Of(*player).fill.Get()) {
            // The routine is stopped in mid-count and cannot tidy up after itself, so the bar is
            // cleared here.
            fill->SetFill(0);
            fill->Show(false);
        }
    StopTaking();
}

void ProcessingOutputStorage::Store(engine::SceneObject* itemObj) {
    if (!itemObj) return;
    StackStore(*itemObj);
    RefreshLabel();
}

engine::SceneObject* ProcessingOutputStorage::Withdraw() {
    if (slots.empty()) return nullptr;
    // This copy keeps the slot alive after pop_back, since its item is still read below.
    std::shared_ptr<Slot> top = slots.back();
    slots.pop_back();
    RefreshLabel();
    Item* item = top->item.Get();
    if (!item) return nullptr;
    item->GetTransform().SetLocalScale(engine::Vec3::One());
    return &item->Owner();
}

void ProcessingOutputStorage::Init(ItemType type, int capacity) {
    itemType = type;
    maxCapacity = capacity;
    RefreshLabel();
}

engine::Transform* ProcessingOutputStorage::GetAssistPoint() {
    engine::SceneObject* point = assistantPoint.Get();
    return point ? &point->GetTransform() : &GetTransform();
}

void ProcessingOutputStorage::RefreshLabel() { ShowStackCount(maxLabel, Count(), maxCapacity); }

void ProcessingOutputStorage::StartTaking(const PlayerHands& hands) {
    StopTaking();
    taking_ = engine::StartRoutine(*this, Taking(hands));
}

// The bundle comes by value because the coroutine outlives the caller's temporary; its refs are
// resolved again each frame.
engine::Task<void> ProcessingOutputStorage::Taking(PlayerHands hands) {
    float timer = 0;
    for (;;) {
        PlayerCarrier* front = hands.frontCarrier.Get();
        FillingObject* bar = hands.fill.Get();
        // An empty stack or a full carrier makes the routine idle, not end, so taking resumes by
        // itself once there is stock and room. The count then starts from 0.
        if (!front || IsEmpty() || front->IsFull()) {
            timer = 0;
            if (bar) {
                bar->SetFill(0);
                bar->Show(false);
            }
        } else {
            if (bar) bar->Show(true);
            timer += engine::Time::DeltaTime();
            const float needed = hands.FillingTime();
            // The test avoids a division by zero. With 0.5 s needed and 0.2 s passed the bar
            // stands at 0.4; with 0 needed it is full and an item can go every frame.
            if (bar) bar->SetFill(needed > 0 ? timer / needed : 1);
            if (timer >= needed) {
                timer = 0;
                // Checked before Withdraw, so no item leaves the stack for a disabled carrier; the
                // count just starts over.
                if (!front->IsFull() && !IsEmpty() && front->isEnabled) front->Store(Withdraw());
            }
        }
        co_await engine::NextFrame();
    }
}

void ProcessingOutputStorage::Reflect(engine::Fields<ProcessingOutputStorage>& f) {
    ReflectSingleItemStorage(f);
    f.Field("assistantPoint", &ProcessingOutputStorage::assistantPoint).Field("maxLabel", &ProcessingOutputStorage::maxLabel);
}
