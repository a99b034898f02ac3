/*
 * Runs a trash part and a pool part as one two-stage zone. StartArea launches a routine that waits
 * for the trash to be clean, then starts the pool's machine, waits for the pool and marks the
 * whole clean. CleanArea only forwards to the parts, so a running routine is what notices the
 * result. ResetArea restores a zone whose trash stage is already past.
 */
#include "game/areaclean/PoolTrashArea.h"

#include "engine/task/Routines.h"

void PoolTrashArea::Initialize() {
    if (trashInteractionArea) trashInteractionArea->Initialize();
    if (poolInteractionArea) poolInteractionArea->Initialize();
    isInitialize = true;
}

void PoolTrashArea::StartArea() { engine::StartRoutine(*this, StartSteps()); }

engine::Task<void> PoolTrashArea::StartSteps() {
    if (trashInteractionArea) trashInteractionArea->isAreaStart = true;
    // A missing part counts as clean, so a zone with only one part still finishes.
    auto trashClean = [this] { return !trashInteractionArea || trashInteractionArea->IsClean(); };
    co_await engine::WaitUntil(trashClean);
    CleanPoolMachine* machine = poolInteractionArea ? poolInteractionArea->cleanPoolMachine.Get() : nullptr;
    if (machine) {
        machine->InitCleanPool();
        auto poolClean = [this] { return !poolInteractionArea || poolInteractionArea->IsClean(); };
        co_await engine::WaitUntil(poolClean);
    }
    isClean = true;
}

void PoolTrashArea::CleanArea() {
    if (trashInteractionArea) trashInteractionArea->CleanArea();
    if (poolInteractionArea) poolInteractionArea->CleanArea();
}

void PoolTrashArea::ResetArea() {
    isInitialize = true;
    if (trashInteractionArea) {
        trashInteractionArea->isInitialize = true;
        // With this set, a later CleanArea on the trash part returns at once and raises no second
        // event.
        trashInteractionArea->isClean = true;
        trashInteractionArea->MowerModelSetAcitve(false);
    }
    if (poolInteractionArea) poolInteractionArea->ResetArea();
    // The pool may still be dirty after a restart between the trash and the pool: its machine runs again.
    if (poolInteractionArea && !poolInteractionArea->IsClean() && poolInteractionArea->cleanPoolMachine) {
        poolInteractionArea->Initialize();
        engine::StartRoutine(*this, StartSteps());
        return;
    }
    isClean = true;
}
