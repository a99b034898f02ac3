/*
 * Turns one input item into one output item: Update claims the kitchen, PutInputInTable flies an
 * ingredient to the processing point, its landing starts the filling, and StorageStore makes the
 * product. isWorking stays set across these steps, so one ingredient is handled at a time. Cooking
 * is gated by the build level and not by the unlock flag. Setup passes the item types to the
 * storages and refreshes the processing time, both on build and on upgrade.
 */
#include "game/stations/ChefTable_Cook.h"

#include "game/framework/FlyObject.h"
#include "game/framework/Managers.h"
#include "game/stations/CookingCycle.h"
#include "game/stations/LevelArray.h"
#include "game/stations/ProductionReport.h"

// [SECTION] lifecycle

void ChefTable_Cook::Start() { CookingCycle::ResetBar(filling.Get()); }

void ChefTable_Cook::Update() {
    NormalStorage* in = inputStorage.Get();
    NormalStorage* out = outputStorage.Get();
    if (Level() <= 0 || isWorking || !in || !out || out->IsFull() || in->IsEmpty()) return;
    // Set before the flight starts, or the next frame's Update would withdraw another ingredient.
    isWorking = true;
    PutInputInTable();
}

// [SECTION] operations

int ChefTable_Cook::Level() const {
    // Uses the parent that GetBuild has cached; otherwise this const method searches again and
    // stores nothing, and having no parent counts as level 0.
    if (_build) return _build->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    return build ? build->buildLevel : 0;
}

void ChefTable_Cook::PutInputInTable() {
    NormalStorage* in = inputStorage.Get();
    NormalStorage* out = outputStorage.Get();
    engine::SceneObject* item = in && out && !in->IsEmpty() && !out->IsFull() ? in->Withdraw() : nullptr;
    if (!item) {
        // Releases the claim made in Update so that a later frame can try again.
        isWorking = false;
        return;
    }
    engine::Transform& point = Point();
    engine::Ref<ChefTable_Cook> self(this);
    engine::Ref<engine::SceneObject> landed(item);
    // The landing holds Refs because kitchen and ingredient can each end during the flight. The
    // ingredient is handed back even when the kitchen is gone; only the filling depends on self.
    FlyObject::Of(*item).FlyToPosition(point.Position(), point.Rotation(), 0.5f, 1.3f, [self, landed] {
        if (landed) Managers::Resource().Destory(*landed.Get());
        if (self) self->StartFilling();
    });
}

void ChefTable_Cook::StartFilling() {
    CookingCycle::SetAnimatorsWorking(Owner(), true);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), true);
    engine::Ref<ChefTable_Cook> self(this);
    cycle_ = engine::StartRoutine(*this, CookingCycle::FillingCor(
                                             filling, [self] { return self ? self->processingTime : 0.f; },
                                             [self] {
                                                 if (self) self->StorageStore();
                                             }));
}

void ChefTable_Cook::StorageStore() {
    // Cleared before the early return, or a missing output storage would leave the kitchen busy
    // for good.
    isWorking = false;
    NormalStorage* out = outputStorage.Get();
    if (!out) return;
    if (!out->IsFull()) {
        out->Store(&CookingCycle::MakeItem(out->itemType, Point()));
        ProductionReport::Produced(out->itemType);
    }
    if (!out->IsFull()) return;
    CookingCycle::SetAnimatorsWorking(Owner(), false);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), false);
}

void ChefTable_Cook::SetProcessingTime() { processingTime = LevelArray::At(processingTimes, Level()); }

engine::Transform& ChefTable_Cook::Point() const {
    if (engine::SceneObject* p = processingPoint.Get()) return p->GetTransform();
    return GetTransform();
}

void ChefTable_Cook::Setup() {
    // Each storage is given its own maxCapacity again, so this call sets the item type without
    // asking for a different size.
    if (NormalStorage* out = outputStorage.Get()) out->Init(outputItemType, out->maxCapacity);
    if (NormalStorage* in = inputStorage.Get()) in->Init(inputItemType, in->maxCapacity);
    SetProcessingTime();
}

// [SECTION] IBuildable

BuildableObject* ChefTable_Cook::GetBuild() {
    // A parent that was found is kept; one that was not is looked for again on the next call.
    if (!_build) _build.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return _build.Get();
}

void ChefTable_Cook::InitBuild() {
    // The check comes first because Setup reads processingTimes through SetProcessingTime.
    LevelArray::CheckNotEmpty("ChefTable_Cook " + Owner().Name(), "processingTimes", processingTimes.size());
    Setup();
}

void ChefTable_Cook::OnUpgrade(int level) {
    Setup();
    // This only ever shows the kitchen; hiding it is left to SetUnlock.
    if (level > 0) CookingCycle::SetActive(visiable, true);
}

// [SECTION] ILockObj

void ChefTable_Cook::SetUnlock(bool unlock) {
    _isUnlocked = unlock;
    // Unlocking at level 0 shows the label while the kitchen stays hidden; a later OnUpgrade(1)
    // reveals it.
    CookingCycle::SetActive(visiable, unlock && Level() > 0);
    if (CostLabel* label = costLabel.Get()) {
        label->Owner().SetActive(unlock);
        // At level 5 both the label's object and the label itself follow the lock state; at level
        // 6 only the object does.
        if (Level() <= 5) label->SetActive(unlock);
    }
}

// [SECTION] registration

void ChefTable_Cook::Reflect(engine::Fields<ChefTable_Cook>& f) {
    f.Field("inputItemType", &ChefTable_Cook::inputItemType)
        .Field("inputStorage", &ChefTable_Cook::inputStorage)
        .Field("outputItemType", &ChefTable_Cook::outputItemType)
        .Field("outputStorage", &ChefTable_Cook::outputStorage)
        .Field("costLabel", &ChefTable_Cook::costLabel)
        .Field("filling", &ChefTable_Cook::filling)
        .Field("vfx_Smoke", &ChefTable_Cook::vfx_Smoke)
        .Field("processingPoint", &ChefTable_Cook::processingPoint)
        .Field("visiable", &ChefTable_Cook::visiable)
        .Field("processingTimes", &ChefTable_Cook::processingTimes);
}
