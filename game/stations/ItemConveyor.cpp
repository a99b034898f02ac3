/*
 * Moves items along a straight line by elapsed belt time. AcceptItem flies an item to the start
 * and lists it on landing; ProcessItems then places it each frame and moves it to reachedItems at
 * the end, where OutputItem or GetAllReachedItems collects it.
 */
#include "game/stations/ItemConveyor.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/framework/FlyObject.h"
#include "game/stations/Item.h"

// Time spent in a pause is subtracted only on resume, so this value still advances while paused;
// the isPaused checks hold the belt until then.
float ItemConveyor::BeltTime() const { return static_cast<float>(engine::Time::TimeSinceStart()) - totalPausedDuration; }

bool ItemConveyor::CanAcceptItem() { return !isPaused && BeltTime() - lastItemAddTime >= minInterval; }

void ItemConveyor::AcceptItem(Item* item) {
    if (!item) return;
    lastItemAddTime = BeltTime();
    // The start time is taken here, not on landing, so the flight counts towards the item's
    // progress.
    ConveyorItem onBelt{engine::Ref<Item>(item), lastItemAddTime};
    engine::SceneObject& object = item->Owner();
    engine::SceneObject* root = conveyorStorageRoot ? conveyorStorageRoot.Get() : &Owner();
    object.SetParent(root, true);
    const engine::Vec3 start = startPoint ? startPoint->GetTransform().LocalPosition() : engine::Vec3::Zero();
    engine::Ref<ItemConveyor> self(this);
    engine::Transform* moved = &object.GetTransform();
    engine::Ref<engine::SceneObject> landed(&object);
    // The belt and the item may both be gone when the flight ends, so the callback holds
    // references and tests each before using it.
    FlyObject::Of(object).FlyToLocalPosition(start, engine::Quat::Identity(), 0.4f, 1.f, [self, onBelt, moved, landed, start] {
        if (!landed) return;
        moved->SetLocalPosition(start);
        moved->SetLocalRotation(engine::Quat::Identity());
        moved->SetLocalScale(engine::Vec3::One());
        if (ItemConveyor* belt = self.Get()) belt->itemsOnBelt.push_back(onBelt);
    });
}

bool ItemConveyor::CanOutputItem() { return !isPaused && !reachedItems.empty(); }

Item* ItemConveyor::OutputItem() {
    while (!reachedItems.empty()) {
        engine::Ref<Item> first = reachedItems.front();
        reachedItems.erase(reachedItems.begin());
        // Entries whose item no longer exists are dropped, so the result can be null even after
        // CanOutputItem returned true.
        if (first) return first.Get();
    }
    return nullptr;
}

void ItemConveyor::ProcessItems() {
    if (isPaused) return;
    const float now = BeltTime();
    const engine::Vec3 from = startPoint ? startPoint->GetTransform().Position() : GetTransform().Position();
    const engine::Vec3 to = endPoint ? endPoint->GetTransform().Position() : from;
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = itemsOnBelt.size(); i-- > 0;) {
        ConveyorItem& entry = itemsOnBelt[i];
        // With minInterval 1 the trip takes 2 seconds: an item started at 10 is halfway at 11 and
        // reached at 12. A zero transport time counts as arrived, which avoids dividing by zero.
        const float progress = TransportTime() > 0 ? (now - entry.startTime) / TransportTime() : 1.f;
        if (progress >= 1) {
            reachedItems.push_back(entry.item);
            itemsOnBelt.erase(itemsOnBelt.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (Item* item = entry.item.Get()) {
            const float p = std::clamp(progress, 0.f, 1.f);
            item->GetTransform().SetPosition(from + (to - from) * p);
        }
    }
}

std::vector<engine::Ref<Item>> ItemConveyor::GetAllReachedItems() {
    std::vector<engine::Ref<Item>> all = std::move(reachedItems);
    reachedItems.clear();
    return all;
}

void ItemConveyor::PauseConveyor() {
    if (isPaused) return;
    isPaused = true;
    SetScrollSpeed(0);
    pauseStartTime = static_cast<float>(engine::Time::TimeSinceStart());
}

void ItemConveyor::ResumeConveyor() {
    if (!isPaused) return;
    isPaused = false;
    SetScrollSpeed(-0.5f);
    // Paused at 10 and resumed at 15, this adds 5, so belt time continues from where the pause
    // began.
    totalPausedDuration += static_cast<float>(engine::Time::TimeSinceStart()) - pauseStartTime;
}

void ItemConveyor::SetScrollSpeed(float speed) {
    engine::Renderer* mesh = conveyMesh.Get();
    if (!mesh || !mesh->SharedMaterial()) return;
    mesh->GetMaterial().SetFloat("_UVSpeedY", speed);
}
