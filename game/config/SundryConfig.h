#pragma once
// The tuning asset: feature switches and loose tuning values set by the designer, plus per-level
// values read at every call from the current level's row of the per-level table.
#include <vector>

#include "engine/data/Reflection.h"
#include "game/config/CleanerStat.h"

class SundryConfig {
public:
    // [SECTION] designer fields
    bool IS_DEBUG = false;
    bool canAutoCash = false;
    int orderCustomerTutorialBuildId = 0;
    int openUpgradePanelStarCount = 0;
    bool skillUpgradeCostMoney = false;  // skills cost cash when on, tokens when off
    bool customerProduceTrash = false;
    float normalBonusDecreasePercent = 0;  // bonus meter loss per second outside the bonus
    float isBonusDecreasePercent = 0;      // bonus meter loss per second during the bonus
    float playerAddBonusValue = 0;         // per table or clean zone the player finishes
    std::vector<EatInSystem::CleanerStat> statsBase_A;  // by cleaner-home level, from 0
    std::vector<EatInSystem::CleanerStat> statsBase_B;
    float rvTableTrashIncreasePercent = 0;
    int popMoneyUIGem = 0;
    bool turnOnInLoopGrass = false;
    bool needSkinSystem = false;
    bool needDailyTask = false;
    bool needWorldMap = false;
    bool needOfflineReward = false;
    bool needDailyReward = false;
    float offlineRewardMoneyCashRate = 1;
    float allNormalBtnDelayTime = 0;  // seconds

    bool IsDebug() const { return IS_DEBUG; }
    bool CanAutoCash() const { return canAutoCash; }
    int OrderCustomerTutorialBuildId() const { return orderCustomerTutorialBuildId; }
    int OpenUpgradePanelStarCount() const { return openUpgradePanelStarCount; }
    bool SkillUpgradeCostMoney() const { return skillUpgradeCostMoney; }
    bool CustomerProduceTrash() const { return customerProduceTrash; }
    float NormalBonusDecreasePercent() const { return normalBonusDecreasePercent; }
    float IsBonusDecreasePercent() const { return isBonusDecreasePercent; }
    float PlayerAddBonusValue() const { return playerAddBonusValue; }
    float RvTableTrashIncreasePercent() const { return rvTableTrashIncreasePercent; }
    int PopMoneyUIGem() const { return popMoneyUIGem; }
    bool TurnOnInLoopGrass() const { return turnOnInLoopGrass; }
    bool NeedSkinSystem() const { return needSkinSystem; }
    bool NeedDailyTask() const { return needDailyTask; }
    bool NeedWorldMap() const { return needWorldMap; }
    bool NeedOfflineReward() const { return needOfflineReward; }
    bool NeedDailyReward() const { return needDailyReward; }
    float OfflineRewardMoneyCashRate() const { return offlineRewardMoneyCashRate; }
    float AllNormalBtnDelayTime() const { return allNormalBtnDelayTime; }

    // The A rows while the player is in group A of NewCoreLoopValue, else the B rows.
    const std::vector<EatInSystem::CleanerStat>& StatsBase() const;

    // [SECTION] per-level values; a level without a row throws cfg::KeyNotFoundError
    float PlayerSpeed_Base() const;
    int PlayerCapacity_Base() const;
    float PlayerFillingTime() const;
    float PlayerCleanTime_Base() const;
    float PlayerRecycleTrashMoney_Base() const;
    double InitialCash() const;
    float GlobalCashMul_Base() const;
    float CustomerEatTime() const;
    int CustomerTrashCount() const;
    float CustomerMoveSpeed_Base() const;
    float CleanBotRange_Base() const;
    float CleanBotMoveSpeed_Base() const;
    int CleanBotActiveTime_Base() const;
    const std::vector<int>& TableTipsCashBase() const;
    float CustomerCounterCash() const;
    const std::vector<int>& TableOrderTotalCountBase() const;
    float CustomerSpawnInterval() const;

    // Element chairsCount - 1 of the level's list; throws std::out_of_range outside it.
    static int GetTableTipsCash(int chairsCount);
    static int GetTotalTableFood(int chairCount);

    static void Reflect(engine::Fields<SundryConfig>& f);
};
