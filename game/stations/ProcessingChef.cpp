/*
 * Runs one cook's cycle: the input flies to the processing point, its landing starts the timed
 * fill, and the end of the fill consumes it and stores a product. isWorking spans the whole path
 * from hand-over to the end of the fill, and CanProcessing depends on it. The callbacks hold a ref
 * to the chef, so they do nothing if it is destroyed in between.
 */
#include "game/stations/ProcessingChef.h"

#include "game/framework/FlyObject.h"
#include "game/framework/Managers.h"
#include "game/stations/CookingCycle.h"
#include "game/stations/StorageChooseHelper.h"
#include "game/stations/ProductionReport.h"

// [SECTION] lifecycle

void ProcessingChef::Start() { CookingCycle::ResetBar(filling.Get()); }

// [SECTION] operations

void ProcessingChef::Init(ItemType itemType, int maxCapacity) {
    // With isCapacitySelf set and outputMaxCapacity at 4, a kitchen capacity of 10 changes
    // nothing; the output is set up with 4.
    if (!isCapacitySelf) outputMaxCapacity = maxCapacity;
    if (!isItemTypeSelf) outputItemType = itemType;
    StorageChooseHelper::Init(outputItemType, outputMaxCapacity, outputStorage.Get(), outputStorageGroup.Get(),
                              IsMutipleOutputStorage);
}

void ProcessingChef::SetChefActive(bool active) {
    activeChef_ = active;
    CookingCycle::SetActive(chefVisiable, active);
}

void ProcessingChef::PutInputInTable(engine::SceneObject& item) {
    // Raised at hand-over, not on landing, so CanProcessing refuses a second item while this one
    // is in the air.
    isWorking = true;
    // Handing over the same item again must not destroy it, hence the comparison.
    if (engine::SceneObject* old = processingItem.Get(); old && old != &item) Managers::Resource().Destory(*old);
    processingItem.Reset(&item);
    engine::Transform& point = Point();
    item.SetParent(&point.Owner(), true);
    engine::Ref<ProcessingChef> self(this);
    FlyObject::Of(item).FlyToPosition(point.Position(), point.Rotation(), 0.5f, 1.3f, [self] {
        if (ProcessingChef* chef = self.Get()) chef->StartFilling();
    });
}

void ProcessingChef::StartFilling() {
    engine::Ref<ProcessingChef> self(this);
    // The time goes in as a callback, so the cycle gets the value current when it asks, including
    // one set by SetProcessingTime.
    cycle_ = engine::StartRoutine(*this, CookingCycle::FillingCor(
                                             filling, [self] { return self ? self->processingTime : 0.f; },
                                             [self] {
                                                 if (!self) return;
                                                 // Lowered whether or not a product can be stored, so
                                                 // a full output does not leave the chef marked as
                                                 // busy.
                                                 self->isWorking = false;
                                                 self->StorageStore();
                                             }));
}

void ProcessingChef::SetChefWorkState(bool isWork) {
    // Only a change of state passes, so repeated calls do not restart the effects.
    if (isWork == workState_) return;
    workState_ = isWork;
    CookingCycle::SetAnimatorsWorking(Owner(), isWork);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), isWork);
    CookingCycle::PlayEffect(vfx_Sleep.Get(), !isWork);
}

void ProcessingChef::StorageStore() {
    if (engine::SceneObject* input = processingItem.Get()) Managers::Resource().Destory(*input);
    processingItem.Reset();
    if (IsStorageFull()) return;
    // The type is asked of the same output that then takes the product, with the same
    // single-or-group switch.
    const ItemType type =
        StorageChooseHelper::GetItemType(outputStorage.Get(), outputStorageGroup.Get(), IsMutipleOutputStorage);
    engine::SceneObject& product = CookingCycle::MakeItem(type, Point());
    StorageChooseHelper::Store(&product, outputStorage.Get(), outputStorageGroup.Get(), IsMutipleOutputStorage);
    ProductionReport::Produced(type);
}

bool ProcessingChef::IsStorageFull() const {
    return StorageChooseHelper::IsStorageFull(outputStorage.Get(), outputStorageGroup.Get(), IsMutipleOutputStorage);
}

engine::Transform& ProcessingChef::Point() const {
    // The processing point is optional; the chef's own transform stands in for it.
    if (engine::SceneObject* p = processingPoint.Get()) return p->GetTransform();
    return GetTransform();
}

// [SECTION] registration

void ProcessingChef::Reflect(engine::Fields<ProcessingChef>& f) {
    // Only set-up values are registered; the state of a running cycle, such as isWorking and
    // processingItem, is not.
    f.Field("IsMutipleOutputStorage", &ProcessingChef::IsMutipleOutputStorage)
        .Field("outputStorage", &ProcessingChef::outputStorage)
        .Field("outputStorageGroup", &ProcessingChef::outputStorageGroup)
        .Field("isCapacitySelf", &ProcessingChef::isCapacitySelf)
        .Field("outputMaxCapacity", &ProcessingChef::outputMaxCapacity)
        .Field("isItemTypeSelf", &ProcessingChef::isItemTypeSelf)
        .Field("outputItemType", &ProcessingChef::outputItemType)
        .Field("filling", &ProcessingChef::filling)
        .Field("vfx_Smoke", &ProcessingChef::vfx_Smoke)
        .Field("vfx_Sleep", &ProcessingChef::vfx_Sleep)
        .Field("processingPoint", &ProcessingChef::processingPoint)
        .Field("processingTime", &ProcessingChef::processingTime)
        .Field("chefVisiable", &ProcessingChef::chefVisiable);
}
