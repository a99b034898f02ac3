/*
 * Drives cooking through the isWorking flag. Update starts a cycle when the table is built, idle
 * and its stack has room. The routine waits out the processing time and calls StorageStore, which
 * clears the flag and stores one item, so a later Update can begin the next cycle. InitBuild and
 * OnUpgrade refresh the processing time for the current level.
 */
#include "game/stations/TakeOutTable.h"

#include "game/framework/SingletonRegistry.h"
#include "game/stations/CookingCycle.h"
#include "game/stations/LevelArray.h"
#include "game/stations/ProductionReport.h"

// Awake fills the slot read here, so a lookup made earlier does not find this table.
TakeOutTable* TakeOutTable::Instance() {
    if (!engine::Application::HasCurrent()) return nullptr;
    return static_cast<TakeOutTable*>(SingletonRegistry::Current().Slot<TakeOutTable>().Get());
}

// [SECTION] lifecycle

void TakeOutTable::Awake() { SingletonRegistry::Current().Slot<TakeOutTable>().Reset(this); }

void TakeOutTable::Start() { CookingCycle::ResetBar(filling.Get()); }

void TakeOutTable::Update() {
    TakeOutStorage* stack = storage.Get();
    if (Level() <= 0 || isWorking || !stack || stack->IsFull()) return;
    StartFilling();
}

// [SECTION] operations

int TakeOutTable::Level() const {
    // GetBuild() fills the cached reference; until then this const method searches the parents on
    // each call and stores nothing. No build found counts as level 0, which keeps Update from
    // cooking.
    if (_build) return _build->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    return build ? build->buildLevel : 0;
}

void TakeOutTable::SetProcessingTime() { processingTime.SetBaseValue(LevelArray::At(processingTimes, Level())); }

void TakeOutTable::StartFilling() {
    isWorking = true;
    CookingCycle::SetAnimatorsWorking(Owner(), true);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), true);
    // The routine's callbacks hold a reference that can turn null, not a bare this, so a table
    // gone mid-cycle yields a time of 0 and stores nothing.
    engine::Ref<TakeOutTable> self(this);
    cycle_ = engine::StartRoutine(*this, CookingCycle::FillingCor(
                                             filling, [self] { return self ? self->processingTime.FinalValue() : 0.f; },
                                             [self] {
                                                 if (self) self->StorageStore();
                                             }));
}

void TakeOutTable::StorageStore() {
    // Cleared before the checks, so a cycle that ends with a missing or full stack does not block
    // later ones.
    isWorking = false;
    TakeOutStorage* stack = storage.Get();
    if (!stack || stack->IsFull()) return;
    engine::SceneObject& item =
        CookingCycle::MakeItem(stack->itemType, processingPoint ? processingPoint->GetTransform() : GetTransform());
    stack->Store(&item);
    ProductionReport::Produced(stack->itemType);
    // With room for 4 items, the first three leave the animators and smoke running into the next
    // cycle; the fourth fills the stack and stops them.
    if (!stack->IsFull()) return;
    CookingCycle::SetAnimatorsWorking(Owner(), false);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), false);
}

// [SECTION] IBuildable

BuildableObject* TakeOutTable::GetBuild() {
    if (!_build) _build.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return _build.Get();
}

void TakeOutTable::InitBuild() {
    LevelArray::CheckNotEmpty("TakeOutTable " + Owner().Name(), "processingTimes", processingTimes.size());
    // The stack gets its own capacity back, so this call changes what it holds, not how much.
    if (TakeOutStorage* stack = storage.Get()) stack->Init(itemType, stack->maxCapacity);
    SetProcessingTime();
}

void TakeOutTable::OnUpgrade(int level) {
    if (TakeOutStorage* stack = storage.Get()) stack->Init(itemType, stack->maxCapacity);
    SetProcessingTime();
    if (level > 0) CookingCycle::SetActive(visiable, true);
}

// [SECTION] ILockObj

void TakeOutTable::SetUnlock(bool unlock) {
    _isUnlocked = unlock;
    // Unlocking alone does not show the model: at level 0 it stays hidden until OnUpgrade reports
    // a level above 0.
    CookingCycle::SetActive(visiable, unlock && Level() > 0);
    if (CostLabel* label = costLabel.Get()) {
        label->Owner().SetActive(unlock);
        // At build level 5 the label itself is switched too; at level 6 only its owner object is.
        if (GetBuild() && GetBuild()->buildLevel <= 5) label->SetActive(unlock);
    }
}

// [SECTION] registration

void TakeOutTable::Reflect(engine::Fields<TakeOutTable>& f) {
    f.Field("itemType", &TakeOutTable::itemType)
        .Field("storage", &TakeOutTable::storage)
        .Field("costLabel", &TakeOutTable::costLabel)
        .Field("filling", &TakeOutTable::filling)
        .Field("vfx_Smoke", &TakeOutTable::vfx_Smoke)
        .Field("processingPoint", &TakeOutTable::processingPoint)
        .Field("visiable", &TakeOutTable::visiable)
        .Field("outPutCapacity", &TakeOutTable::outPutCapacity)
        .Field("processingTimes", &TakeOutTable::processingTimes);
}
