/*
 * Moves a machine's items one step per ProcessingLine call: spawner, buffer, belt and converter on
 * the input side, then converter, belt and storage on the output side. The input line leaves
 * pausing to its caller, while the output line settles its own pause state at the end of its step.
 */
#include "game/stations/ProcessLine.h"

#include "engine/core/Time.h"
#include "game/stations/Item.h"
#include "game/stations/ProductionReport.h"

namespace ProcessLine {

void InputLine::ProcessingLine() {
    NormalStorage* buffer = storage.Get();
    spawnTimer += engine::Time::DeltaTime();
    if (spawnTimer > itemSpawnerInterval) {
        // Restarts even if the buffer is full, so a missed spawn is not made up later.
        spawnTimer = 0;
        if (buffer && itemSpawner && !buffer->IsFull())
            if (Item* item = itemSpawner->OutputItem()) buffer->Store(&item->Owner());
    }
    ItemConveyor* belt = convey.Get();
    if (!belt) return;
    // The belt is asked before the withdrawal, so an item leaves the buffer only when the belt has
    // room.
    if (buffer && belt->CanAcceptItem() && !buffer->IsEmpty()) {
        engine::SceneObject* top = buffer->Withdraw();
        belt->AcceptItem(top ? top->TryGetComponent<Item>() : nullptr);
    }
    if (belt->CanOutputItem() && itemConverter) itemConverter->AcceptItem(belt->OutputItem());
}

void InputLine::Pause() {
    isPause = true;
    if (convey) convey->PauseConveyor();
}

void InputLine::Resume() {
    isPause = false;
    if (convey) convey->ResumeConveyor();
}

void OutPutLine::ProcessingLine() {
    ItemConveyor* belt = convey.Get();
    NormalStorage* output = storage.Get();
    if (!belt || !output) return;
    if (itemConverter && itemConverter->CanOutputItem() && belt->CanAcceptItem())
        belt->AcceptItem(itemConverter->OutputItem());
    if (!output->IsFull() && belt->CanOutputItem())
        if (Item* item = belt->OutputItem()) {
            output->Store(&item->Owner());
            ProductionReport::Produced(item->itemType);
        }
    // Checked after the store, so the item that fills the storage pauses the belt in the same
    // step.
    if (output->IsFull())
        Pause();
    else
        Resume();
}

void OutPutLine::Pause() {
    isPause = true;
    if (convey) convey->PauseConveyor();
}

void OutPutLine::Resume() {
    isPause = false;
    if (convey) convey->ResumeConveyor();
}

}  // namespace ProcessLine
