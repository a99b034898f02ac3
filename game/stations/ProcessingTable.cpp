#include "game/stations/ProcessingTable.h"

#include "game/framework/FlyObject.h"
#include "game/framework/Managers.h"
#include "game/progression/SkillSelect.h"
#include "game/stations/CookingCycle.h"
#include "game/stations/Item.h"
#include "game/stations/LevelArray.h"
#include "game/stations/ProcessingTableVisiable.h"
#include "game/stations/ProductionReport.h"

namespace {

void FlyOntoTable(engine::SceneObject& item, engine::Transform& point, std::function<void()> landed) {
    FlyObject::Of(item).FlyToPosition(point.Position(), point.Rotation(), 0.5f, 1.3f, std::move(landed));
}

}  // namespace

// [SECTION] lifecycle

void ProcessingTable::OnEnable() {
    using SkillSelectSystem::SkillSelectManager;
    SkillSelectManager::OnSkillUpgrade().Add(this, [this](SkillSelectSystem::SkillName name) {
        if (static_cast<int>(name) != ChefMakingSpeedSkill) return;
        OnSkillUpgraded(ChefMakingSpeedSkill, SkillSource::SelectSkill,
                        static_cast<float>(SkillSelectManager::GetSkillCurrentValue(name)));
    });
}

void ProcessingTable::OnDisable() { SkillSelectSystem::SkillSelectManager::OnSkillUpgrade().Remove(this); }

void ProcessingTable::Start() {
    CookingCycle::ResetBar(filling.Get());
    if (IsMultipleInput()) processingItems_.assign(inputItemTypes.size(), {});
}

void ProcessingTable::Update() {
    // An unbuilt table takes nothing from its inputs, whatever was put into them.
    if (Level() <= 0 || isWorking || !outputStorage || outputStorage->IsFull() || !InputsCanGive()) return;
    TakeInputs();
}

// [SECTION] operations

int ProcessingTable::Level() const {
    if (_build) return _build->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    return build ? build->buildLevel : 0;
}

bool ProcessingTable::InputsCanGive() const {
    if (!IsMultipleInput()) return inputStorage && !inputStorage->IsEmpty();
    for (const auto& input : inputStorages)
        if (!input || input->IsEmpty()) return false;
    return !inputStorages.empty();
}

void ProcessingTable::SetProcessingTime() {
    const float base = LevelArray::At(processingTimes, Level()) / customerRushRate;
    processingTime.SetBaseValue(base);
}

void ProcessingTable::OnSkillUpgraded(int skillId, SkillSource source, float value) {
    if (skillId != ChefMakingSpeedSkill) return;
    const char* key = source == SkillSource::SelectSkill ? "SelectSkill" : "UpgradeTreeSkill";
    engine::Ref<ProcessingTable> self(this);
    processingTime.AddOrUpdateModifier(key, PriorityLevel::Normal, [self, value](float t) {
        const float base = self ? self->processingTime.BaseValue() : 0;
        return t + base * (value / -100.f);
    });
}

void ProcessingTable::TakeInputs() {
    engine::Transform& point = Point();
    engine::Ref<ProcessingTable> self(this);
    if (!IsMultipleInput()) {
        for (auto& old : processingItems_)
            if (old) Managers::Resource().Destory(*old.Get());
        isWorking = true;
        engine::SceneObject* item = inputStorage->Withdraw();
        if (!item) {
            isWorking = false;
            return;
        }
        engine::Ref<engine::SceneObject> landed(item);
        FlyOntoTable(*item, point, [self, landed] {
            if (landed) Managers::Resource().Destory(*landed.Get());
            if (self) self->StartFilling();
        });
        return;
    }
    for (auto& old : processingItems_)
        if (old) Managers::Resource().Destory(*old.Get());
    isWorking = true;
    processingItems_.assign(inputStorages.size(), {});
    for (size_t i = 0; i < inputStorages.size(); ++i) {
        engine::SceneObject* item = inputStorages[i]->Withdraw();
        if (!item) continue;
        processingItems_[i].Reset(item);
        engine::Ref<engine::SceneObject> landed(item);
        FlyOntoTable(*item, point, [landed] {
            if (landed) Managers::Resource().Destory(*landed.Get());
        });
    }
    cycle_ = engine::StartRoutine(*this, [](engine::Ref<ProcessingTable> table) -> engine::Task<void> {
        co_await engine::WaitSeconds(0.6);
        if (!table) co_return;
        table->processingItems_.assign(table->processingItems_.size(), {});
        table->StartFilling();
    }(self));
}

void ProcessingTable::StartFilling() {
    CookingCycle::SetAnimatorsWorking(Owner(), true);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), true);
    engine::Ref<ProcessingTable> self(this);
    cycle_ = engine::StartRoutine(*this, CookingCycle::FillingCor(
                                             filling, [self] { return self ? self->processingTime.FinalValue() : 0.f; },
                                             [self] {
                                                 if (self) self->StorageStore();
                                             }));
}

void ProcessingTable::StorageStore() {
    isWorking = false;
    ProcessingOutputStorage* output = outputStorage.Get();
    if (output && !output->IsFull()) {
        engine::SceneObject& made = CookingCycle::MakeItem(output->itemType, Point());
        if (Item* item = made.TryGetComponent<Item>()) item->InitLevel(Level(), itemPriceMul);
        output->Store(&made);
        ProductionReport::Produced(output->itemType);
    }
    if (InputsCanGive() && output && !output->IsFull()) return;
    CookingCycle::SetAnimatorsWorking(Owner(), false);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), false);
}

engine::Transform& ProcessingTable::Point() const {
    if (engine::SceneObject* p = processingPoint.Get()) return p->GetTransform();
    return GetTransform();
}

void ProcessingTable::SetStorages() {
    const int level = Level();
    const int inCapacity = LevelArray::At(inputCapacity, level);
    if (IsMultipleInput()) {
        for (size_t i = 0; i < inputStorages.size() && i < inputItemTypes.size(); ++i)
            if (inputStorages[i]) inputStorages[i]->Init(inCapacity, inputItemTypes[i]);
    } else if (inputStorage) {
        inputStorage->Init(inCapacity, inputItemType);
    }
    if (outputStorage) outputStorage->Init(outputItemType, LevelArray::At(outPutCapacity, level));
    SetProcessingTime();
}

void ProcessingTable::ShowLevel(int level, bool anim) {
    for (ProcessingTableVisiable* look : Owner().GetComponentsInChildren<ProcessingTableVisiable>(true))
        look->ShowVisiable(level, anim);
}

// [SECTION] IBuildable

BuildableObject* ProcessingTable::GetBuild() {
    if (!_build) _build.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return _build.Get();
}

void ProcessingTable::InitBuild() {
    const std::string owner = "ProcessingTable " + Owner().Name();
    LevelArray::CheckNotEmpty(owner, "inputCapacity", inputCapacity.size());
    LevelArray::CheckNotEmpty(owner, "outPutCapacity", outPutCapacity.size());
    LevelArray::CheckNotEmpty(owner, "processingTimes", processingTimes.size());
    CookingCycle::SetActive(visiable, Level() > 0);
    SetStorages();
    ShowLevel(Level(), false);
}

// The appearance choice of flagged levels belongs to the build-choice dialog, which this build does not
// have yet; every level shows its own model.
void ProcessingTable::OnUpgrade(int level) {
    if (level == 1) CookingCycle::SetActive(visiable, true);
    ShowLevel(level, true);
    SetStorages();
}

// [SECTION] ILockObj

void ProcessingTable::SetUnlock(bool unlock) {
    _isUnlocked = unlock;
    if (CostLabel* label = costLabel.Get()) {
        label->Owner().SetActive(unlock);
        if (Level() < 3) label->SetActive(unlock);
    }
}

// [SECTION] registration

void ProcessingTable::Reflect(engine::Fields<ProcessingTable>& f) {
    f.Field("inputItemType", &ProcessingTable::inputItemType)
        .Field("inputStorage", &ProcessingTable::inputStorage)
        .Field("inputItemTypes", &ProcessingTable::inputItemTypes)
        .Field("inputStorages", &ProcessingTable::inputStorages)
        .Field("outputItemType", &ProcessingTable::outputItemType)
        .Field("outputStorage", &ProcessingTable::outputStorage)
        .Field("processingPoint", &ProcessingTable::processingPoint)
        .Field("customerRushRate", &ProcessingTable::customerRushRate)
        .Field("filling", &ProcessingTable::filling)
        .Field("vfx_Smoke", &ProcessingTable::vfx_Smoke)
        .Field("visiable", &ProcessingTable::visiable)
        .Field("costLabel", &ProcessingTable::costLabel)
        .Field("inputCapacity", &ProcessingTable::inputCapacity)
        .Field("outPutCapacity", &ProcessingTable::outPutCapacity)
        .Field("processingTimes", &ProcessingTable::processingTimes);
}
