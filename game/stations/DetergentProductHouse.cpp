/*
 * Makes items on a repeating cycle and puts them into the product storage. Update starts a cycle
 * when the house is built, unlocked, idle and has room; isWorking stays set until StorageStore
 * clears it at the end, which keeps Update from starting a second one meanwhile. InitBuild and
 * OnUpgrade set capacities and cycle time from the level tables. The receive storage is only
 * configured here; no method of this class moves items into it.
 */
#include "game/stations/DetergentProductHouse.h"

#include "engine/data/Resources.h"
#include "engine/physics/Collider.h"
#include "game/stations/CookingCycle.h"
#include "game/stations/LevelArray.h"
#include "game/stations/ProductionReport.h"

// [SECTION] lifecycle

void DetergentProductHouse::Start() { CookingCycle::ResetBar(filling.Get()); }

void DetergentProductHouse::Update() {
    DetergentProductStorage* product = productStorage.Get();
    if (Level() <= 0 || isWorking || !product || product->IsFull() || !_isUnlocked) return;
    StartFilling();
}

void DetergentProductHouse::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) CookingCycle::SetActive(aimArrow, false);
}

// [SECTION] operations

int DetergentProductHouse::Level() const {
    if (_build) return _build->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    // Without a build spot the level is 0, and Update then starts no cycle.
    return build ? build->buildLevel : 0;
}

void DetergentProductHouse::InitStorages(int buildLevel) {
    // With capacitys of 2 and 4, level 2 reads entry 1: both storages get capacity 4 and markers 0
    // to 3 are shown.
    const int capacity = LevelArray::At(capacitys, buildLevel - 1);
    if (DetergentProductStorage* product = productStorage.Get()) product->Init(productStorageConfig, itemType, capacity);
    if (DetergentProductStorage* receive = reciveStorage.Get()) receive->Init(reciveConfig, itemType, capacity);
    for (size_t i = 0; i < HaloObjs.size(); ++i) CookingCycle::SetActive(HaloObjs[i], static_cast<int>(i) < capacity);
}

// The times are indexed by the level itself, so entry 0 belongs to level 0, whereas capacitys
// begins with level 1.
void DetergentProductHouse::SetProcessingTime() { processingTime.SetBaseValue(LevelArray::At(processingTimes, Level())); }

void DetergentProductHouse::StartFilling() {
    isWorking = true;
    engine::Ref<DetergentProductHouse> self(this);
    // The time is read through self on every pass, so an upgrade during a cycle already changes
    // that cycle. If the house is gone the callback returns 0, which ends the fill loop.
    cycle_ = engine::StartRoutine(*this, CookingCycle::FillingCor(
                                             filling, [self] { return self ? self->processingTime.FinalValue() : 0.f; },
                                             [self] {
                                                 if (self) self->StorageStore();
                                             }));
}

void DetergentProductHouse::StorageStore() {
    // Cleared before the storage test, so a cycle that ends at a full or missing storage makes
    // nothing but still lets Update start another when there is room. Only an item that was stored
    // is reported as produced.
    isWorking = false;
    DetergentProductStorage* product = productStorage.Get();
    if (!product || product->IsFull()) return;
    product->Store(&CookingCycle::MakeItem(itemType, processingPoint ? processingPoint->GetTransform() : GetTransform()));
    ProductionReport::Produced(itemType);
}

// [SECTION] IBuildable

BuildableObject* DetergentProductHouse::GetBuild() {
    if (!_build) _build.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return _build.Get();
}

void DetergentProductHouse::InitBuild() {
    const std::string owner = "DetergentProductHouse " + Owner().Name();
    // Both tables are checked before the calls below read them through LevelArray::At.
    LevelArray::CheckNotEmpty(owner, "processingTimes", processingTimes.size());
    LevelArray::CheckNotEmpty(owner, "capacitys", capacitys.size());
    // At level 0 the storages are left alone, as capacitys has no entry for it; the cycle time is
    // set at every level.
    if (Level() > 0) InitStorages(Level());
    SetProcessingTime();
}

// InitStorages takes the level passed in, but SetProcessingTime asks Level(), so the build spot
// must already carry the new level when this is called.
void DetergentProductHouse::OnUpgrade(int level) {
    if (level > 0) CookingCycle::SetActive(visiable, true);
    InitStorages(level);
    SetProcessingTime();
}

// [SECTION] ILockObj

void DetergentProductHouse::SetUnlock(bool unlock) {
    CookingCycle::SetActive(visiable, unlock);
    CookingCycle::SetActive(obscaleVisiable, !unlock);
    _isUnlocked = unlock;
    if (CostLabel* label = costLabel.Get()) {
        label->Owner().SetActive(unlock);
        // From level 5 on the label's own state is left as it is; only its object still follows
        // the lock.
        if (Level() < 5) label->SetActive(unlock);
    }
}

// [SECTION] registration

namespace {
// Builds the reader for one config field. The member is reset first, so a null or blank entry
// leaves the house without that config, while a value of another kind or a path that does not load
// fails under the field's name.
auto ReadConfig(std::shared_ptr<const StorageConfig> DetergentProductHouse::*member, const char* field) {
    return [member, field](const engine::Json& j, DetergentProductHouse& house, engine::ReadContext& ctx) {
        house.*member = nullptr;
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
        if (!j.is_string()) ctx.Fail(field, "expected the resource path of a storage config");
        house.*member = engine::Resources::Current().TryLoad<StorageConfig>(j.get<std::string>());
        if (!(house.*member)) ctx.Fail(field, "no storage config at '" + j.get<std::string>() + "'");
    };
}
}  // namespace

void DetergentProductHouse::Reflect(engine::Fields<DetergentProductHouse>& f) {
    f.Field("itemType", &DetergentProductHouse::itemType)
        .Field("productStorage", &DetergentProductHouse::productStorage)
        .Custom("productStorageConfig", ReadConfig(&DetergentProductHouse::productStorageConfig, "productStorageConfig"))
        .Field("productStorageHalo", &DetergentProductHouse::productStorageHalo)
        .Field("reciveStorage", &DetergentProductHouse::reciveStorage)
        .Custom("reciveConfig", ReadConfig(&DetergentProductHouse::reciveConfig, "reciveConfig"))
        .Field("HaloObjs", &DetergentProductHouse::HaloObjs)
        .Field("aimArrow", &DetergentProductHouse::aimArrow)
        .Field("processingTimes", &DetergentProductHouse::processingTimes)
        .Field("capacitys", &DetergentProductHouse::capacitys)
        .Field("costLabel", &DetergentProductHouse::costLabel)
        .Field("filling", &DetergentProductHouse::filling)
        .Field("visiable", &DetergentProductHouse::visiable)
        .Field("obscaleVisiable", &DetergentProductHouse::obscaleVisiable)
        .Field("processingPoint", &DetergentProductHouse::processingPoint);
}
