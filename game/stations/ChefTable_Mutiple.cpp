/*
 * Lets several chefs cook from one shared input. Each frame Update gives one item to each idle,
 * active chef, as long as there is input and that chef's own output has room. Setup derives
 * everything that depends on the build level, and it runs from both InitBuild and OnUpgrade, so
 * loading and upgrading end in the same state. Locking is separate: it switches visiable and is
 * not consulted by Update, which goes by the build level.
 */
#include "game/stations/ChefTable_Mutiple.h"

#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/stations/CookingCycle.h"
#include "game/stations/LevelArray.h"
#include "game/stations/StorageChooseHelper.h"

// [SECTION] lifecycle

void ChefTable_Mutiple::Update() {
    if (Level() <= 0) return;
    for (const auto& ref : processingChefList) {
        ProcessingChef* chef = ref.Get();
        // A chef that is already working is passed over, so it gets no second item before the
        // first is finished.
        if (!chef || !chef->ActiveChef() || chef->IsWorking()) continue;
        // Both checks are repeated for each chef because an earlier chef in the same pass may have
        // taken the last item. With one item and three idle chefs, the first gets it and the other
        // two are set to not working.
        const bool noInput =
            StorageChooseHelper::IsStorageEmpty(inputStorage.Get(), inputStorageGroup.Get(), IsMutipleInputStorage);
        const bool outputFull = StorageChooseHelper::IsStorageFull(chef->outputStorage.Get(),
                                                                   chef->outputStorageGroup.Get(),
                                                                   chef->IsMutipleOutputStorage);
        if (noInput || outputFull) {
            chef->SetChefWorkState(false);
            continue;
        }
        // The item is withdrawn only after the output check, since once taken out it must go to a
        // chef. A chef with a full output leaves it for the next one in the list.
        engine::SceneObject* item =
            StorageChooseHelper::WithDraw(inputStorage.Get(), inputStorageGroup.Get(), IsMutipleInputStorage);
        // A withdrawal that yields nothing is handled like an empty input, so the chef does not
        // start work without an item.
        if (!item) {
            chef->SetChefWorkState(false);
            continue;
        }
        chef->PutInputInTable(*item);
        chef->SetChefWorkState(true);
    }
}

// [SECTION] operations

int ChefTable_Mutiple::Level() const {
    // Uses the build spot cached by GetBuild, or else searches the parents on each call without
    // storing the result, as this method is const. Without a spot the level is 0, which keeps
    // Update idle.
    if (_build) return _build->buildLevel;
    const BuildableObject* build = Owner().TryGetComponentInParent<BuildableObject>();
    return build ? build->buildLevel : 0;
}

void ChefTable_Mutiple::SetProcessingTime() {
    const float time = LevelArray::At(Config::GamePlayConfig().NpcConfig().chefTableCookTimes, Level());
    // Chefs that are not active yet get the time too, and empty list entries are skipped.
    for (const auto& chef : processingChefList)
        if (chef) chef->processingTime = time;
}

void ChefTable_Mutiple::InitProcessingChefs() {
    const int capacity = LevelArray::At(Config::GamePlayConfig().NpcConfig().chefTableOutputCapacitys, Level());
    const int level = Level();
    for (size_t i = 0; i < processingChefList.size(); ++i) {
        ProcessingChef* chef = processingChefList[i].Get();
        if (!chef) continue;
        chef->Init(outputItemType, capacity);
        // The index counts from 0 and the comparison is strict: at level 2 chefs 0 and 1 are
        // active and chef 2 is not. Level 0 activates none, and a level above the list size
        // activates the whole list.
        chef->SetChefActive(static_cast<int>(i) < level);
    }
}

void ChefTable_Mutiple::InitInputStorages() {
    const int capacity = LevelArray::At(Config::GamePlayConfig().NpcConfig().chefTableInputCapacitys, Level());
    StorageChooseHelper::Init(inputItemType, capacity, inputStorage.Get(), inputStorageGroup.Get(),
                              IsMutipleInputStorage);
}

void ChefTable_Mutiple::Setup() {
    CookingCycle::SetActive(chefVisiable, Level() > 0);
    InitProcessingChefs();
    InitInputStorages();
    SetProcessingTime();
}

// [SECTION] IBuildable

BuildableObject* ChefTable_Mutiple::GetBuild() {
    if (!_build) _build.Reset(Owner().TryGetComponentInParent<BuildableObject>());
    return _build.Get();
}

void ChefTable_Mutiple::InitBuild() {
    const NPCConfig& npc = Config::GamePlayConfig().NpcConfig();
    const std::string owner = "ChefTable_Mutiple " + Owner().Name();
    // The three per-level arrays are checked before Setup reads them by level.
    LevelArray::CheckNotEmpty(owner, "chefTableCookTimes", npc.chefTableCookTimes.size());
    LevelArray::CheckNotEmpty(owner, "chefTableOutputCapacitys", npc.chefTableOutputCapacitys.size());
    LevelArray::CheckNotEmpty(owner, "chefTableInputCapacitys", npc.chefTableInputCapacitys.size());
    Setup();
}

// The argument is ignored: the build spot's level is read, as at load.
void ChefTable_Mutiple::OnUpgrade(int /*level*/) { Setup(); }

// [SECTION] ILockObj

void ChefTable_Mutiple::Unlock() {
    SetUnlock(true);
    // The cost label scales in only on this path; SetUnlock alone changes the state and visibility
    // without it.
    if (CostLabel* label = costLabel.Get()) CookingCycle::ScaleIn(&label->Owner());
}

void ChefTable_Mutiple::SetUnlock(bool unlock) {
    _isUnlocked = unlock;
    CookingCycle::SetActive(visiable, unlock);
}

// [SECTION] registration

void ChefTable_Mutiple::Reflect(engine::Fields<ChefTable_Mutiple>& f) {
    f.Field("IsMutipleInputStorage", &ChefTable_Mutiple::IsMutipleInputStorage)
        .Field("inputItemType", &ChefTable_Mutiple::inputItemType)
        .Field("inputStorage", &ChefTable_Mutiple::inputStorage)
        .Field("inputStorageGroup", &ChefTable_Mutiple::inputStorageGroup)
        .Field("outputItemType", &ChefTable_Mutiple::outputItemType)
        .Field("processingChefList", &ChefTable_Mutiple::processingChefList)
        .Field("costLabel", &ChefTable_Mutiple::costLabel)
        .Field("visiable", &ChefTable_Mutiple::visiable)
        .Field("chefVisiable", &ChefTable_Mutiple::chefVisiable);
}
