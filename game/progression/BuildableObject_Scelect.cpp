/*
 * Extends a build spot with a choice of looks and, after the last level, one extra choice on a
 * second label. For a level marked selectAppearance, BuildComplete only raises buildLevel and
 * tells the owner; OnNewBuildChoosed does the rest when the answer arrives, with choicePending_
 * linking the two. The second label fills while the player stands on it and fires fillLabelFull,
 * and OnMaxBuildChoosed takes that answer. Choices live in levelDataList, curSelectIndex and
 * isSelectMax, which LoadData restores and SaveData copies into the record.
 */
#include "game/progression/BuildableObject_Scelect.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/RunReport.h"
#include "engine/device/Joystick.h"
#include "engine/log/Log.h"
#include "game/config/BuildConfig.h"
#include "game/config/Config.h"
#include "game/config/SelectBuildTable.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/BuildDataModel.h"
#include "game/progression/Restaurant.h"
#include "game/progression/IBuildable.h"
#include "game/progression/StarSystem.h"


// [SECTION] lifecycle

void BuildableObject_Scelect::Update() {
    // Both labels share this one hook, so it may sleep only when the player is on neither.
    if (inert_ || (!playerInRange && !playerInMaxRange)) {
        SleepLoopHook(1);
        return;
    }
    if (engine::Application::Current().GetOrAddService<engine::Joystick>().IsTouched()) return;
    // BuildComplete is called directly for a paid step because CostBuild returns early on an empty
    // wallet and would leave that step stuck.
    if (playerInRange) {
        // A step paid in full before a quit left its choice open: standing on the label offers it again.
        if (cost <= 0 && !IsRvBuild() && !IsLevelMax())
            BuildComplete();
        else
            Build();
    }
    if (playerInMaxRange) MaxCostBuild();
}

void BuildableObject_Scelect::OnEnable() {
    BuildableObject::OnEnable();
    if (levelMaxCostLabel) {
        levelMaxCostLabel->onPlayerEnter.Add(this, [this] { OnPlayerEnterMaxCostLabel(); });
        levelMaxCostLabel->onPlayerExit.Add(this, [this] { OnPlayerExitMaxCostLabel(); });
    }
}

void BuildableObject_Scelect::OnDisable() {
    if (levelMaxCostLabel) {
        levelMaxCostLabel->onPlayerEnter.Remove(this);
        levelMaxCostLabel->onPlayerExit.Remove(this);
    }
    BuildableObject::OnDisable();
}

// [SECTION] paying and choosing

void BuildableObject_Scelect::BuildComplete() {
    const ::BuildConfig* config = BuildConfig();
    // selectAppearance is read before the increment, so it belongs to the step just paid; a step
    // without it finishes in the base class.
    if (!config || buildLevel < 0 || buildLevel >= config->MaxLevel() || !config->GetBuildLevelConfig(buildLevel).selectAppearance) {
        BuildableObject::BuildComplete();
        return;
    }
    // The stars, the event and the save wait for the choice; the owner opens the dialog.
    playerInRange = false;
    // Nothing is saved here. On the cash path CostBuild has just stored the old level with cost 0,
    // so after a quit the step loads as paid and its choice can be offered again.
    buildLevel += 1;
    // Set before OnUpgrade, so that an owner answering from inside that call is still accepted.
    choicePending_ = true;
    if (IBuildable* owner = GetIBuildable()) owner->OnUpgrade(buildLevel);
}

void BuildableObject_Scelect::OnNewBuildChoosed(int buildID, int configIdx) {
    // Drops answers meant for another spot and a repeated answer to the same dialog, which would
    // otherwise award the stars twice.
    if (buildID != BuildID || !choicePending_) return;
    choicePending_ = false;
    const SelectBuildConfig* choices = Config::SelectBuild().GetBuildConfig(BuildID);
    // buildLevel was raised in BuildComplete, so it names the level just reached. A missing row or
    // cell awards 0 stars, but the choice is still recorded.
    const auto* cell = choices ? choices->GetCellConfig(buildLevel, configIdx) : nullptr;
    StarSystem::AddStar(cell ? cell->star : 0);
    RecordChooseLevelIdx(buildLevel, configIdx, false);
    SetCostLabelInfo(GetCost(buildLevel), buildLevel, switchPropIndex);
    if (costLabel) costLabel->SetActive(false);
    EventCenter::Invoke("OnBuildComplete", BuildID);
    playerInRange = false;
    Data::Currency().Save();
    // The record is written a second time because the save inside RecordChooseLevelIdx ran before
    // SetCostLabelInfo put in the next level's price.
    SaveData();
    if (costLabel) costLabel->SetActive(CheckCondition());
    ShowMaxLabel(CheckToPopLevelMaxCostLabel());
    Confetti();
    CheckToPopPanels();
    SetBuildCompleteAnalyticsPoint();
}

void BuildableObject_Scelect::OnMaxBuildChoosed(int buildID, int configIdx) {
    // Taken once: a second answer of the same dialog finds the extra choice gone.
    if (buildID != BuildID || !CheckToPopLevelMaxCostLabel()) return;
    // buildLevel stands at the last level here, so the extra choice replaces the look stored for
    // that level.
    RecordChooseLevelIdx(buildLevel, configIdx, true);
    ShowMaxLabel(false);
    playerInRange = false;
    playerInMaxRange = false;
    ResetFillLabel();
    Data::Currency().Save();
    SaveData();
    ShowMaxLabel(CheckToPopLevelMaxCostLabel());
    Confetti();
}

void BuildableObject_Scelect::RecordChooseLevelIdx(int level, int idx, bool isMax) {
    curSelectIndex = idx;
    bool found = false;
    for (BuildData::BuildLevelData& entry : levelDataList) {
        if (entry.buildLevel != level) continue;
        entry.buildSelectIdx = idx;
        found = true;
        break;
    }
    // A level keeps one entry: a repeated choice overwrites it, and a list that lacks the level
    // gains one.
    if (!found) levelDataList.push_back({level, idx});
    isSelectMax = isMax;
    SaveData();
}

bool BuildableObject_Scelect::CheckToPopLevelMaxCostLabel() const {
    // The extra choice needs a finished spot and is gone once isSelectMax is set; even then it is
    // offered only while the current price multiple is below the table's maximum.
    if (inert_ || !BuildConfig() || !IsLevelMax() || isSelectMax) return false;
    const SelectBuildTable& table = Config::SelectBuild();
    return table.GetCurItemPriceMultipleAmount(BuildID) < table.GetMaxItemPriceMultiple(BuildID);
}

// [SECTION] the extra label

void BuildableObject_Scelect::MaxCostBuild() {
    if (!fillLabelCompete) {
        UpdateFillLabel();
        return;
    }
    // The event fires on a frame after the one that filled the bar, then not again until
    // ResetFillLabel clears the flag.
    if (invokeLabelFull) return;
    invokeLabelFull = true;
    fillLabelFull.Invoke();
}

void BuildableObject_Scelect::UpdateFillLabel() {
    maxCostLabelTimer += engine::Time::DeltaTime();
    // The fill time is shared with the video label. With a time of 0 this test fails at once and
    // the label is full on the first frame.
    if (maxCostLabelTimer < noncostFillTime) {
        if (levelMaxCostLabel) levelMaxCostLabel->SetProgress(noncostFillTime > 0 ? maxCostLabelTimer / noncostFillTime : 1);
        return;
    }
    if (levelMaxCostLabel) levelMaxCostLabel->SetProgress(1);
    fillLabelCompete = true;
}

void BuildableObject_Scelect::ResetFillLabel() {
    fillLabelCompete = false;
    invokeLabelFull = false;
    maxCostLabelTimer = 0;
    if (levelMaxCostLabel) levelMaxCostLabel->SetProgress(0);
}

void BuildableObject_Scelect::OnPlayerEnterMaxCostLabel() {
    playerInMaxRange = true;
    WakeLoopHook(1);
}

void BuildableObject_Scelect::OnPlayerExitMaxCostLabel() {
    playerInMaxRange = false;
    // Leaving early loses the progress; leaving after a full bar re-arms the event for the next
    // visit.
    ResetFillLabel();
}

// [SECTION] record

void BuildableObject_Scelect::LoadData(int index) {
    BuildData& record = BuildDataModel::Current().GetData(BuildID);
    // Read before the base load, which stores a new spot's default level and so replaces the -1.
    const bool fresh = record.CurLevel == -1;
    // Restored before the spot's own load, which may write the record back when it mends a level.
    if (!fresh) {
        // The base load can call the virtual SaveData, which copies these members into the record;
        // if they were not restored yet, they would overwrite the stored choices.
        curSelectIndex = record.buildSelectIdx;
        levelDataList = record.levelDataList;
        isSelectMax = record.isMax;
    }
    BuildableObject::LoadData(index);
    if (inert_) {
        ShowMaxLabel(false);
        return;
    }
    if (fresh) {
        curSelectIndex = 0;
        isSelectMax = false;
        levelDataList.clear();
        // Entries count from 1 because a choice is recorded after buildLevel has gone up. A
        // MaxLevel of 3 gives levels 1, 2 and 3, each at -1 until chosen.
        for (int level = 1; level <= BuildConfig()->MaxLevel(); ++level) levelDataList.push_back({level, -1});
        SaveData();
    }
    ShowMaxLabel(CheckToPopLevelMaxCostLabel());
}

void BuildableObject_Scelect::SaveData() {
    BuildData& record = BuildDataModel::Current().GetData(BuildID);
    // Copied before the base call, which writes out the whole cached record that this reference
    // points to.
    record.levelDataList = levelDataList;
    record.buildSelectIdx = curSelectIndex;
    record.isMax = isSelectMax;
    if (curBuildCost > 0) engine::Log::Info("尝试钱数打点" + std::to_string(curBuildCost));
    BuildableObject::SaveData();
}

void BuildableObject_Scelect::InstallReport() {
    engine::Application& app = engine::Application::Current();
    // The flag service marks the provider as added, so a repeated call does not add it again.
    if (app.TryGetService<BuildChoiceReportFlag>()) return;
    app.SetService<BuildChoiceReportFlag>(std::make_shared<BuildChoiceReportFlag>());
    // Read from the store, so a run in another restaurant, or after a restart, reports the same.
    engine::RunReport::Current().AddProvider([](engine::Json& out) {
        engine::Json list = engine::Json::array();
        const SelectBuildTable& table = Config::SelectBuild();
        for (int restaurant = 0; restaurant < 10; ++restaurant) {
            // The key is put together by hand in the model's own layout, so no model has to be
            // loaded for the restaurants visited here.
            const std::string prefix = RestaurantSystem::RestaurantName(restaurant) + BuildDataModel::BUILD_DATA_KEY;
            for (const SelectBuildConfig& row : table.allSelectBuildConfigs) {
                const std::string key = prefix + std::to_string(row.buildID);
                if (!PlayerPrefs::HasKey(key)) continue;
                BuildData record;
                try {
                    // Text that does not parse throws and is passed over; a record without a
                    // CurLevel keeps -1 and is dropped by the test below.
                    from_json(nlohmann::json::parse(PlayerPrefs::GetString(key)), record);
                } catch (const std::exception&) {
                    continue;  // the spot reports a damaged record when it loads
                }
                // Only a spot with a choice of looks keeps one entry per build level.
                if (record.CurLevel < 0 || record.levelDataList.empty()) continue;
                engine::Json choices = engine::Json::array();
                for (const BuildData::BuildLevelData& entry : record.levelDataList) choices.push_back(entry.buildSelectIdx);
                // The restaurant counts from 0 in the key but from 1 in the report.
                list.push_back({{"buildID", row.buildID},
                                {"restaurant", restaurant + 1},
                                {"level", record.CurLevel},
                                {"choices", choices},
                                {"extraChoice", record.isMax},
                                {"priceBonus", table.GetItemPriceMultipleAmount(row.buildID, record)}});
            }
        }
        out["progression"]["buildChoices"] = list;
    });
}

void BuildableObject_Scelect::ShowMaxLabel(bool shown) {
    if (levelMaxCostLabel) levelMaxCostLabel->SetActive(shown);
}

void BuildableObject_Scelect::Confetti() {
    Managers::Resource().Create("VFX/ConfettiBlastRainbow").GetTransform().SetPosition(Owner().GetTransform().Position() +
                                                                                       engine::Vec3{0, 0.5f, 0});
}
