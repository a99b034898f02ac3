/*
 * Sells one world upgrade, level by level. SetData binds the cell to a configuration, and UpdateUI
 * draws the level stored in the world data. Both buttons report a paid purchase to GetReward,
 * which stores the next level first and then redraws, reports and celebrates it. The level is read
 * from the world data each time, so the cell keeps no copy that could go stale.
 */
#include "game/ui/UpgradeCell_UI.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Application.h"
#include "engine/sdk/DesignAnalyticsClient.h"
#include "game/config/WorldConfig.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/progression/UpgradeInfo.h"
#include "game/progression/WorldUpgrades.h"
#include "game/services/GAPointManager.h"
#include "game/ui/Button_Money.h"
#include "game/ui/Button_RV.h"

void UpgradeCell_UI::OnEnable() {
    // Both buttons add their handler under this cell as key, which is how OnDisable finds it
    // again.
    if (btn_money) btn_money->GetRewardEvent.Add(this, [this] { GetReward(); });
    if (btn_rv) btn_rv->GetRewardEvent.Add(this, [this] { GetReward(); });
}

void UpgradeCell_UI::OnDisable() {
    if (btn_money) btn_money->GetRewardEvent.Remove(this);
    if (btn_rv) btn_rv->GetRewardEvent.Remove(this);
}

// Before SetData there is no configuration, and the answer is Capacity; a caller can't tell that
// from a real Capacity cell.
UpgradeType UpgradeCell_UI::upgradeType() const { return cellConfig ? cellConfig->upgradeType : UpgradeType::Capacity; }

void UpgradeCell_UI::SetData(const UpgradeCellConfig& config) {
    // Only the address is kept, so the configuration must outlive the cell's use of it.
    cellConfig = &config;
    if (img_icon) img_icon->sprite = "Icons/" + config.icon;
    if (txt_cellName) txt_cellName->text = config.title;
    if (Button_RV* rv = btn_rv.Get()) {
        const std::string type = WorldUpgrades::TypeName(config.upgradeType);
        rv->message_Name = "Upgrade_" + type;
        // Names the level being bought, not the one owned: at level 3 the source ends in "_4".
        rv->message_Source = type + "_" + std::to_string(Data::World().GetUpgradeLevel(config.upgradeType) + 1);
    }
    UpdateUI();
}

void UpgradeCell_UI::UpdateUI() {
    if (!cellConfig) return;
    const int level = Data::World().GetUpgradeLevel(cellConfig->upgradeType);
    const bool max = cellConfig->IsMax(level);
    if (MAX) MAX->SetActive(max);
    if (btn_money) btn_money->Owner().SetActive(!max);
    if (btn_rv) btn_rv->Owner().SetActive(!max);
    // The price is asked for only below the last level, where there is a next level to buy.
    if (!max && btn_money) btn_money->SetCost(cellConfig->GetValueCostPair(level).cost);
    if (txt_Level) txt_Level->text = "Lv." + std::to_string(level);
    // The hand shows at levels 0 and 1 and goes once level 2 is stored.
    if (tutorialHand) tutorialHand->SetActive(level < 2);
}

void UpgradeCell_UI::GetReward() {
    if (!cellConfig) return;
    const UpgradeType type = cellConfig->upgradeType;
    // A video answered after the last level was bought some other way buys nothing more.
    if (cellConfig->IsMax(Data::World().GetUpgradeLevel(type))) return;
    const int level = Data::World().GetUpgradeLevel(type) + 1;
    // Stored before UpdateUI, which reads the level back from the world data; the other way round
    // the cell would show the old level and price.
    Data::World().SetUpgradeLevel(type, level);
    UpdateUI();

    const std::string name = "Upgrade_" + WorldUpgrades::TypeName(type) + "_" + std::to_string(level);
    // Analytics, like the timer event below, is optional: without the service the purchase still
    // goes through.
    if (auto* design = engine::Application::Current().TryGetService<engine::DesignAnalyticsClient>())
        design->AddProgressionEvent(engine::ProgressionStatus::Complete, name);
    if (auto* points = Managers::GAPoint()) points->TimerDesignEvent(GAPointManager::TimerEventType::Build, name);

    UpgradeInfo info;
    info.upgradeType = type;
    // The value belongs to the level just reached. Going from 3 to 4, listeners get the value of
    // level 4, which is already stored when they run.
    info.Value = cellConfig->GetValueCostPair(level).value;
    info.viaLoading = false;
    EventCenter::Invoke(kOnUpgradeEvent, info);

    // Plays the first clip in the list, whatever its name; a cell without clips skips this.
    if (auto* clip = TryGetComponent<engine::Animation>(); clip && !clip->clips.empty()) clip->Play(clip->clips.front().name);
    for (engine::ParticleSystem* effect : Owner().GetComponentsInChildren<engine::ParticleSystem>()) effect->Play();
}

void UpgradeCell_UI::Reflect(engine::Fields<UpgradeCell_UI>& f) {
    f.Field("img_icon", &UpgradeCell_UI::img_icon)
        .Field("btn_money", &UpgradeCell_UI::btn_money)
        .Field("btn_rv", &UpgradeCell_UI::btn_rv)
        .Field("MAX", &UpgradeCell_UI::MAX)
        .Field("txt_cellName", &UpgradeCell_UI::txt_cellName)
        .Field("txt_Level", &UpgradeCell_UI::txt_Level)
        .Field("tutorialHand", &UpgradeCell_UI::tutorialHand);
}
