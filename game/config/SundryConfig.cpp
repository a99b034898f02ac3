/*
 * Answers the tuning asset's queries from two sources: the fields bound in Reflect, and the row of
 * the per-level table that matches the player's current level. The per-level getters go through
 * CurrentRow, which looks the row up anew on each call, so their results follow a level change
 * with nothing to refresh. The chair-based getters are static: they fetch the configured asset
 * themselves, take a list from the current row and pick one element with a bounds check.
 */
#include "game/config/SundryConfig.h"

#include <stdexcept>
#include <string>

#include "game/config/Config.h"
#include "game/config/cfg/Tables.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/Data.h"
#include "game/framework/GlobalDataModel.h"

namespace {

// Returns a reference into the table rather than a copy. A reference held across a level change
// keeps showing the earlier level's row, so callers should ask again instead of storing it.
const cfg::global::LevelBase& CurrentRow() {
    return Config::GameTables().TbLevelBase().Get(Data::GlobalData().Level());
}

// Lists start at one chair, hence the shift by one. With {5, 8, 12}, two chairs read list[1] and
// give 8, while 0 or 4 chairs throw with the column name in the message.
int ElementForChairs(const std::vector<int>& list, int chairs, const char* column) {
    // An empty list rejects every count, since its size 0 is below the smallest accepted count of
    // 1.
    if (chairs < 1 || chairs > static_cast<int>(list.size()))
        throw std::out_of_range(std::string(column) + " has no entry for " + std::to_string(chairs) + " chairs");
    return list[chairs - 1];
}

}  // namespace

// The group is asked for on each call, and the result refers to this object's own vector, so it
// must not outlive the asset.
const std::vector<EatInSystem::CleanerStat>& SundryConfig::StatsBase() const {
    return ABTest::ABTestManager::GetABTest(ABTestKey::NewCoreLoopValue) ? statsBase_A : statsBase_B;
}

float SundryConfig::PlayerSpeed_Base() const { return CurrentRow().PlayerSpeedBase; }
int SundryConfig::PlayerCapacity_Base() const { return CurrentRow().PlayerCapacityBase; }
float SundryConfig::PlayerFillingTime() const { return CurrentRow().PlayerFillingTime; }
float SundryConfig::PlayerCleanTime_Base() const { return CurrentRow().PlayerCleanTimeBase; }
float SundryConfig::PlayerRecycleTrashMoney_Base() const { return CurrentRow().PlayerRecycleTrashMoneyBase; }
double SundryConfig::InitialCash() const { return CurrentRow().InitialCash; }
float SundryConfig::GlobalCashMul_Base() const { return CurrentRow().GlobalCashMulBase; }
float SundryConfig::CustomerEatTime() const { return CurrentRow().CustomerEatTime; }
int SundryConfig::CustomerTrashCount() const { return CurrentRow().CustomerTrashCount; }
float SundryConfig::CustomerMoveSpeed_Base() const { return CurrentRow().CustomerMoveSpeedBase; }
float SundryConfig::CleanBotRange_Base() const { return CurrentRow().CleanBotRangeBase; }
float SundryConfig::CleanBotMoveSpeed_Base() const { return CurrentRow().CleanBotMoveSpeedBase; }
int SundryConfig::CleanBotActiveTime_Base() const { return CurrentRow().CleanBotActiveTimeBase; }
// Refers to the list inside the table's row; nothing is copied.
const std::vector<int>& SundryConfig::TableTipsCashBase() const { return CurrentRow().TableTipsCashBase; }
float SundryConfig::CustomerCounterCash() const { return CurrentRow().CustomerCounterCash; }
const std::vector<int>& SundryConfig::TableOrderTotalCountBase() const { return CurrentRow().TableOrderTotalCountBase; }
float SundryConfig::CustomerSpawnInterval() const { return CurrentRow().CustomerSpawnInterval; }

int SundryConfig::GetTableTipsCash(int chairsCount) {
    return ElementForChairs(Config::SundryConfig().TableTipsCashBase(), chairsCount, "tableTipsCashBase");
}

int SundryConfig::GetTotalTableFood(int chairCount) {
    return ElementForChairs(Config::SundryConfig().TableOrderTotalCountBase(), chairCount, "tableOrderTotalCountBase");
}

// The strings are the names the data is bound by, so renaming one breaks the match with existing
// data even if the member keeps its name. Per-level values are absent here because they have no
// field in this class.
void SundryConfig::Reflect(engine::Fields<SundryConfig>& f) {
    f.Field("IS_DEBUG", &SundryConfig::IS_DEBUG)
        .Field("canAutoCash", &SundryConfig::canAutoCash)
        .Field("orderCustomerTutorialBuildId", &SundryConfig::orderCustomerTutorialBuildId)
        .Field("openUpgradePanelStarCount", &SundryConfig::openUpgradePanelStarCount)
        .Field("skillUpgradeCostMoney", &SundryConfig::skillUpgradeCostMoney)
        .Field("customerProduceTrash", &SundryConfig::customerProduceTrash)
        .Field("normalBonusDecreasePercent", &SundryConfig::normalBonusDecreasePercent)
        .Field("isBonusDecreasePercent", &SundryConfig::isBonusDecreasePercent)
        .Field("playerAddBonusValue", &SundryConfig::playerAddBonusValue)
        .Field("statsBase_A", &SundryConfig::statsBase_A)
        .Field("statsBase_B", &SundryConfig::statsBase_B)
        .Field("rvTableTrashIncreasePercent", &SundryConfig::rvTableTrashIncreasePercent)
        .Field("popMoneyUIGem", &SundryConfig::popMoneyUIGem)
        .Field("turnOnInLoopGrass", &SundryConfig::turnOnInLoopGrass)
        .Field("needSkinSystem", &SundryConfig::needSkinSystem)
        .Field("needDailyTask", &SundryConfig::needDailyTask)
        .Field("needWorldMap", &SundryConfig::needWorldMap)
        .Field("needOfflineReward", &SundryConfig::needOfflineReward)
        .Field("needDailyReward", &SundryConfig::needDailyReward)
        .Field("offlineRewardMoneyCashRate", &SundryConfig::offlineRewardMoneyCashRate)
        .Field("allNormalBtnDelayTime", &SundryConfig::allNormalBtnDelayTime);
}
