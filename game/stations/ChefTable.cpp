/*
 * Runs a repeating cycle: Update starts a filling when the kitchen is unlocked, idle and has room,
 * and StorageStore ends it by making one item. isWorking spans the cycle and keeps Update from
 * starting a second one. The unlock flag is tested only when a cycle starts.
 */
#include "game/stations/ChefTable.h"

#include "game/stations/CookingCycle.h"
#include "game/stations/ProductionReport.h"

// [SECTION] lifecycle

void ChefTable::Start() {
    CookingCycle::ResetBar(filling.Get());
    // The stack takes its type and capacity from here; StorageStore later reads the type back from
    // the stack.
    if (TakeOutStorage* stack = storage.Get()) stack->Init(itemType, outPutCapacity);
}

void ChefTable::Update() {
    TakeOutStorage* stack = storage.Get();
    if (!_isUnlocked || isWorking || !stack || stack->IsFull()) return;
    StartFilling();
}

// [SECTION] operations

void ChefTable::StartFilling() {
    isWorking = true;
    CookingCycle::SetAnimatorsWorking(Owner(), true);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), true);
    // The routine's callbacks hold a Ref because the table may end before the filling does; the
    // time is then given as 0.
    engine::Ref<ChefTable> self(this);
    cycle_ = engine::StartRoutine(*this, CookingCycle::FillingCor(
                                             filling, [self] { return self ? self->processingTime : 0.f; },
                                             [self] {
                                                 if (self) self->StorageStore();
                                             }));
}

engine::Transform& ChefTable::CleanerPoint() const {
    if (engine::SceneObject* p = cleanerPoint.Get()) return p->GetTransform();
    return GetTransform();
}

void ChefTable::StorageStore() {
    isWorking = false;
    TakeOutStorage* stack = storage.Get();
    // Looked up and tested again because a whole filling has passed since Update saw room.
    if (!stack || stack->IsFull()) return;
    stack->Store(&CookingCycle::MakeItem(stack->itemType, processingPoint ? processingPoint->GetTransform() : GetTransform()));
    ProductionReport::Produced(stack->itemType);
    // While room remains, animators and smoke stay on into the next cycle and do not restart
    // between items.
    if (!stack->IsFull()) return;
    CookingCycle::SetAnimatorsWorking(Owner(), false);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), false);
}

// [SECTION] ILockObj

void ChefTable::Unlock() {
    SetUnlock(true);
    // Only Unlock plays the scale-in; calling SetUnlock directly changes the state without it.
    CookingCycle::ScaleIn(kitchenVisiable.Get());
}

void ChefTable::SetUnlock(bool unlock) {
    _isUnlocked = unlock;
    CookingCycle::SetActive(visiable, unlock);
}

// [SECTION] registration

void ChefTable::Reflect(engine::Fields<ChefTable>& f) {
    f.Field("itemType", &ChefTable::itemType)
        .Field("storage", &ChefTable::storage)
        .Field("costLabel", &ChefTable::costLabel)
        .Field("filling", &ChefTable::filling)
        .Field("vfx_Smoke", &ChefTable::vfx_Smoke)
        .Field("processingPoint", &ChefTable::processingPoint)
        .Field("visiable", &ChefTable::visiable)
        .Field("kitchenVisiable", &ChefTable::kitchenVisiable)
        .Field("cleanerPoint", &ChefTable::cleanerPoint)
        .Field("outPutCapacity", &ChefTable::outPutCapacity)
        .Field("processingTime", &ChefTable::processingTime);
}
