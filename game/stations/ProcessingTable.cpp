/*
 * Turns inputs into products on a built table: Update starts a cycle, TakeInputs flies the items
 * to the processing point, a timed fill runs, and StorageStore makes one product. isWorking is
 * raised in TakeInputs and lowered in StorageStore, which keeps cycles from overlapping. The build
 * level picks capacities, time and look, and InitBuild and OnUpgrade apply it. A level marked for
 * a choice opens a panel on upgrade, and the answer returns through the build-select events.
 */
#include "game/stations/ProcessingTable.h"

#include "game/config/BuildConfig.h"
#include "game/config/Config.h"
#include "game/config/SelectBuildTable.h"
#include "game/framework/CameraController.h"
#include "game/framework/EventCenter.h"
#include "game/framework/FlyObject.h"
#include "game/framework/UIManager.h"
#include "game/progression/BuildableObject_Scelect.h"
#include "game/ui/ChooseNewBuildPanel.h"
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

void ProcessingTable::Start() {
    CookingCycle::ResetBar(filling.Get());
    if (IsMultipleInput()) processingItems_.assign(inputItemTypes.size(), {});
}

// Hears the per-restaurant skill announcements and its spot's choice answers while active.
void ProcessingTable::OnEnable() {
    using SkillSelectSystem::SkillSelectManager;
    SkillSelectManager::OnSkillUpgrade().Add(this, [this](SkillSelectSystem::SkillName name) {
        if (static_cast<int>(name) != ChefMakingSpeedSkill) return;
        // The event carries only the skill's name, so its current value is fetched from the
        // manager.
        OnSkillUpgraded(ChefMakingSpeedSkill, SkillSource::SelectSkill,
                        static_cast<float>(SkillSelectManager::GetSkillCurrentValue(name)));
    });
    EventCenter::AddListener<int, int>("OnBuildSelectComplete", this, &ProcessingTable::OnBuildSelectComplete);
    EventCenter::AddListener<int, int>("OnMaxBuildSelectComplete", this, &ProcessingTable::OnMaxBuildSelectComplete);
    if (auto* spot = dynamic_cast<BuildableObject_Scelect*>(GetBuild())) {
        // The spot subscribed to is remembered, so OnDisable removes the listener from that very
        // one.
        listenedSpot_.Reset(spot);
        spot->fillLabelFull.Add(this, [this] {
            if (BuildableObject* build = GetBuild(); build && build->BuildConfig()) OpenChoice(build->BuildConfig()->MaxLevel(), true);
        });
    }
}

void ProcessingTable::OnDisable() {
    SkillSelectSystem::SkillSelectManager::OnSkillUpgrade().Remove(this);
    EventCenter::RemoveListener<int, int>("OnBuildSelectComplete", this, &ProcessingTable::OnBuildSelectComplete);
    EventCenter::RemoveListener<int, int>("OnMaxBuildSelectComplete", this, &ProcessingTable::OnMaxBuildSelectComplete);
    if (auto* spot = dynamic_cast<BuildableObject_Scelect*>(listenedSpot_.Get())) spot->fillLabelFull.Remove(this);
    listenedSpot_.Reset(nullptr);
}

// Room in the output is required before a cycle starts, so a full output leaves the inputs in
// their stacks.
void ProcessingTable::Update() {
    // An unbuilt table takes nothing from its inputs, whatever was put into them.
    if (Level() <= 0 || isWorking || !outputStorage || outputStorage->IsFull() || !InputsCanGive()) return;
    TakeInputs();
}

// [SECTION] operations

int ProcessingTable::Level() const {
    // Until GetBuild has filled the cache the parents are searched; without a spot the level is 0,
    // which counts as unbuilt.
    if (_build) return _build->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    return build ? build->buildLevel : 0;
}

bool ProcessingTable::InputsCanGive() const {
    if (!IsMultipleInput()) return inputStorage && !inputStorage->IsEmpty();
    // A cycle needs an item from each input, so one missing or empty storage holds it back. An
    // empty list cannot give either.
    for (const auto& input : inputStorages)
        if (!input || input->IsEmpty()) return false;
    return !inputStorages.empty();
}

void ProcessingTable::SetProcessingTime() {
    // A level time of 6 s at a rush rate of 1.5 gives a base of 4 s.
    const float base = LevelArray::At(processingTimes, Level()) / customerRushRate;
    processingTime.SetBaseValue(base);
}

void ProcessingTable::OnSkillUpgraded(int skillId, SkillSource source, float value) {
    if (skillId != ChefMakingSpeedSkill) return;
    // Each source has its own key, so a new value replaces that source's earlier one and leaves
    // the other's in place.
    const char* key = source == SkillSource::SelectSkill ? "SelectSkill" : "UpgradeTreeSkill";
    engine::Ref<ProcessingTable> self(this);
    processingTime.AddOrUpdateModifier(key, PriorityLevel::Normal, [self, value](float t) {
        // The percentage is taken from the base, not from the running t: with base 10, value 20
        // turns 10 into 8, and value 30 then turns 8 into 5. Reading the base here, not at the
        // upgrade, lets the modifier follow a later level change.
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
        // Withdraw may still give null after InputsCanGive; lowering the flag lets Update try
        // again next frame.
        if (!item) {
            isWorking = false;
            return;
        }
        // Item and table are held as refs because either may be destroyed during the flight. The
        // landing consumes the item and starts the fill.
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
    // Sized by the storages, since the loop below writes one slot for each of them.
    processingItems_.assign(inputStorages.size(), {});
    for (size_t i = 0; i < inputStorages.size(); ++i) {
        engine::SceneObject* item = inputStorages[i]->Withdraw();
        if (!item) continue;
        processingItems_[i].Reset(item);
        engine::Ref<engine::SceneObject> landed(item);
        // With several items in the air a landing only consumes its own; the fill is started by
        // the routine below.
        FlyOntoTable(*item, point, [landed] {
            if (landed) Managers::Resource().Destory(*landed.Get());
        });
    }
    // One fixed wait starts the fill, so landings need not be counted. The table is passed as a
    // parameter and not captured: parameters are copied into the coroutine's frame, whereas
    // captures would die with the temporary lambda.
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
    // The time is a callback to FinalValue, so modifiers are included as they stand when the cycle
    // asks.
    cycle_ = engine::StartRoutine(*this, CookingCycle::FillingCor(
                                             filling, [self] { return self ? self->processingTime.FinalValue() : 0.f; },
                                             [self] {
                                                 if (self) self->StorageStore();
                                             }));
}

void ProcessingTable::StorageStore() {
    isWorking = false;
    ProcessingOutputStorage* output = outputStorage.Get();
    // The inputs are already consumed here; if the output has filled up meanwhile, nothing is
    // made.
    if (output && !output->IsFull()) {
        engine::SceneObject& made = CookingCycle::MakeItem(output->itemType, Point());
        // Level and price multiplier are given to the item before it goes into the stack.
        if (Item* item = made.TryGetComponent<Item>()) item->InitLevel(Level(), itemPriceMul);
        output->Store(&made);
        ProductionReport::Produced(output->itemType);
    }
    // When another cycle can follow at once, animation and smoke run on, so they do not stop and
    // restart between two products.
    if (InputsCanGive() && output && !output->IsFull()) return;
    CookingCycle::SetAnimatorsWorking(Owner(), false);
    CookingCycle::PlayEffect(vfx_Smoke.Get(), false);
}

engine::Transform& ProcessingTable::Point() const {
    // The processing point is optional; the table's own transform stands in for it.
    if (engine::SceneObject* p = processingPoint.Get()) return p->GetTransform();
    return GetTransform();
}

void ProcessingTable::SetStorages() {
    const int level = Level();
    const int inCapacity = LevelArray::At(inputCapacity, level);
    if (IsMultipleInput()) {
        // Bounded by both lists, so a storage without a matching type is left as it is.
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
    // Looked up once and kept; a failed lookup is tried again at the next call.
    if (!_build) _build.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return _build.Get();
}

void ProcessingTable::InitBuild() {
    const std::string owner = "ProcessingTable " + Owner().Name();
    // The three level tables are checked before SetStorages reads them, with the table's name
    // passed along for the report.
    LevelArray::CheckNotEmpty(owner, "inputCapacity", inputCapacity.size());
    LevelArray::CheckNotEmpty(owner, "outPutCapacity", outPutCapacity.size());
    LevelArray::CheckNotEmpty(owner, "processingTimes", processingTimes.size());
    const int level = Level();
    CookingCycle::SetActive(visiable, level > 0);
    SetStorages();
    // A choice level takes its price multiplier and skin from the choice made for this spot; other
    // levels show their plain model without animation.
    if (level > 0 && IsSelectLevel(level)) {
        const BuildableObject* build = GetBuild();
        itemPriceMul = Config::SelectBuild().GetCurItemPriceMultipleAmount(build ? build->BuildID : 0);
        if (SelectBuild* look = selectBuild.Get()) look->ShowSelectBuildCurrentSkin();
    } else {
        ShowLevel(level, false);
    }
}

void ProcessingTable::OnUpgrade(int level) {
    // InitBuild hides the model while the level is 0, so the first level has to switch it on.
    if (level == 1) CookingCycle::SetActive(visiable, true);
    if (IsSelectLevel(level))
        OpenChoice(level, false);
    else
        ShowLevel(level, true);
    // Applied without waiting for the panel's answer, so the new capacities and time hold while
    // the choice is still open.
    SetStorages();
}

bool ProcessingTable::IsSelectLevel(int level) {
    const BuildableObject* build = GetBuild();
    const ::BuildConfig* config = build ? build->BuildConfig() : nullptr;
    // Levels count from 1 and the config's entries from 0, so level 3 reads entry 2. Levels
    // outside 1 to MaxLevel are turned away before the index is formed.
    if (!config || level < 1 || level > config->MaxLevel()) return false;
    return config->GetBuildLevelConfig(level - 1).selectAppearance;
}

void ProcessingTable::OpenChoice(int level, bool isMax) {
    BuildableObject* build = GetBuild();
    if (!build) return;
    engine::Ref<ProcessingTable> self(this);
    const int buildID = build->BuildID;
    // This may run only after the camera has moved, so it holds a ref to the table and copies of
    // the numbers, and looks up the UI when it runs.
    auto open = [self, buildID, level, isMax] {
        UIManager* ui = Managers::TryUI();
        if (!self || !ui) return;
        ChooseNewBuildPanel* panel = ui->OpenUI<ChooseNewBuildPanel>();
        if (!panel) return;
        if (isMax)
            panel->SetMaxChoiceData(buildID, level, self->selectBuild.Get());
        else
            panel->SetChoiceData(buildID, level, self->selectBuild.Get());
    };
    // Without a camera controller the panel opens at once.
    CameraController* camera = Managers::CameraController();
    engine::SceneObject* target = visiable.Get() ? visiable.Get() : &Owner();
    if (camera)
        camera->AimTo(*target, nullptr, open);
    else
        open();
}

void ProcessingTable::OnBuildSelectComplete(int buildID, int configIdx) {
    auto* spot = dynamic_cast<BuildableObject_Scelect*>(GetBuild());
    // The event is not addressed to one table, so each compares the id with its own spot's.
    if (!spot || buildID != spot->BuildID) return;
    spot->OnNewBuildChoosed(buildID, configIdx);
    // Read after the spot has handled the choice, so that the order is choice first, price second.
    itemPriceMul = Config::SelectBuild().GetCurItemPriceMultipleAmount(buildID);
}

void ProcessingTable::OnMaxBuildSelectComplete(int buildID, int configIdx) {
    auto* spot = dynamic_cast<BuildableObject_Scelect*>(GetBuild());
    // The same id test guards the answer to the choice opened with isMax, which goes to
    // OnMaxBuildChoosed.
    if (!spot || buildID != spot->BuildID) return;
    spot->OnMaxBuildChoosed(buildID, configIdx);
    itemPriceMul = Config::SelectBuild().GetCurItemPriceMultipleAmount(buildID);
}

// [SECTION] ILockObj

void ProcessingTable::SetUnlock(bool unlock) {
    _isUnlocked = unlock;
    if (CostLabel* label = costLabel.Get()) {
        label->Owner().SetActive(unlock);
        // The label's object follows the lock at any level, but its own SetActive is called only
        // below level 3: unlocking at level 3 turns on just the object.
        if (Level() < 3) label->SetActive(unlock);
    }
}

// [SECTION] the variant that always shows its level models

void ProcessingTable_Choose::InitBuild() {
    // Shows the level's model even at a choice level, where the base class would show the chosen
    // skin, and keeps the cost label off. The price multiplier is left untouched here.
    const int level = Level();
    CookingCycle::SetActive(visiable, level > 0);
    if (CostLabel* label = costLabel.Get()) label->SetActive(false);
    SetStorages();
    ShowLevel(level, false);
}
