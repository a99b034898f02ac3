/*
 * Takes payment for a build choice and reports it through the one-shot callback onGetChoice. Init
 * stores which build and level the form stands for, and SourceText turns these into the label used
 * for the video, the analytics event and the gem spend. The free button, a granted video and a
 * paid gem click all end in RaiseChoice, which does nothing once the callback is gone.
 */
#include "game/ui/BuildCellSubPanel.h"

#include <cmath>
#include <utility>

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/PromptPop.h"
#include "game/progression/StarSystem.h"
#include "game/services/Analytics.h"
#include "game/services/PlayerFacts.h"

// [SECTION] base

void BuildCellSubPanel::Init(const CellConfig&, int index, int buildID_, int buildLevel_, bool isSelectMax_) {
    chioseIndex = index;
    buildID = buildID_;
    buildLevel = buildLevel_;
    isSelectMax = isSelectMax_;
}

void BuildCellSubPanel::Show() { Owner().SetActive(true); }

// With the callback dropped, RaiseChoice has no effect until an owner sets a new one.
void BuildCellSubPanel::Hide() {
    onGetChoice = nullptr;
    isSelectMax = false;
    chioseIndex = 0;
    Owner().SetActive(false);
}

// Build 1101 at level 2 gives BuildID_1101_BuildLevel2; its extra choice gives BuildID_1101_Extra,
// without the level.
std::string BuildCellSubPanel::SourceText() const {
    return "BuildID_" + std::to_string(buildID) + (isSelectMax ? "_Extra" : "_BuildLevel" + std::to_string(buildLevel));
}

void BuildCellSubPanel::RaiseChoice() {
    if (!onGetChoice) return;
    // Moved out and cleared before the call, so a callback that hides this form does not destroy
    // the function being run, and a nested raise finds nothing to call.
    auto choice = std::move(onGetChoice);
    onGetChoice = nullptr;
    choice();
}

// [SECTION] free

void DefaultBuildCell::OnEnable() {
    if (btn_get) clickId_ = btn_get->AddClickListener([this] { OnGetClick(); });
}

void DefaultBuildCell::OnDisable() {
    if (btn_get && clickId_ >= 0) btn_get->RemoveClickListener(clickId_);
    // -1 means no listener is held, so a repeated disable removes nothing.
    clickId_ = -1;
}

void DefaultBuildCell::OnGetClick() { RaiseChoice(); }

// [SECTION] video and gems

void PaidBuildCell::OnEnable() {
    if (btn_gem) gemClickId_ = btn_gem->AddClickListener([this] { OnGemClick(); });
    if (btn_rv) btn_rv->GetRewardEvent.Add(this, [this] { OnRvReward(); });
}

void PaidBuildCell::OnDisable() {
    if (btn_gem && gemClickId_ >= 0) btn_gem->RemoveClickListener(gemClickId_);
    gemClickId_ = -1;
    if (btn_rv) btn_rv->GetRewardEvent.Remove(this);
}

void PaidBuildCell::Init(const CellConfig& cellConfig, int index, int buildID_, int buildLevel_, bool isSelectMax_) {
    // The base must run first: InitRv builds its source from the build id, level and extra flag
    // stored there.
    BuildCellSubPanel::Init(cellConfig, index, buildID_, buildLevel_, isSelectMax_);
    if (btn_rv) InitRv();
    if (btn_gem) InitGem(cellConfig);
}

void PaidBuildCell::InitRv() {
    const std::string source = SourceText();
    btn_rv->message_Name = "SelectBuildCellRv";
    btn_rv->message_Source = source;
    Project::Analytics::Analytics::LogEvent("RVPopPanel_Show", {{"Level", PlayerFacts::Level()},
                                                               {"Star", PlayerFacts::ThreeDigits(StarSystem::StarCount())},
                                                               {"ExpLevel", PlayerFacts::ExpLevel()},
                                                               {"RV_Placement", std::string("SelectBuildCellRv")},
                                                               {"AdSource", source}});
}

void PaidBuildCell::InitGem(const CellConfig& cellConfig) {
    gemCount = cellConfig.gemCount;
    if (price_txt) price_txt->text = "X" + std::to_string(gemCount);
}

void PaidBuildCell::OnGemClick() {
    // A choice already taken (a second click of the same frame) pays nothing.
    if (!onGetChoice) return;
    CurrencyDataModel& wallet = Data::Currency();
    // Holding exactly the price is enough: 20 gems pay a cost of 20, 19 do not.
    if (wallet.GemCount() < static_cast<double>(gemCount)) {
        PromptPop::Create("Not Enough Gem!");
        return;
    }
    wallet.CostGem(gemCount, "Gem_Spend", "SelectBuildCellByGem" + SourceText());
    wallet.Save();
    RaiseChoice();
}
