/*
 * Reads a level's row, including its two per-chair lists and a nested restaurant record, and
 * prints it for debugging. Faults gain context on the way out: ReadRecord puts "restaurantConfig."
 * in front of a nested key, and DataTable then adds the file and row. Integer columns drop any
 * fraction, so a cleanBotActiveTimeBase of 7.9 is stored as 7. Adding a column means touching the
 * member list, the constructor and ToString alike.
 */
#include "game/config/cfg/LevelBase.h"

namespace cfg::global {

using namespace cfg::json;

// Members are initialised in declaration order, which is the rows' reading order, so the first bad
// key is the one reported.
LevelBase::LevelBase(const engine::Json& j)
    : LevelId(ReadInt(j, "levelId")),
      InitialCash(ReadDouble(j, "initialCash")),
      PlayerSpeedBase(ReadFloat(j, "playerSpeedBase")),
      PlayerCapacityBase(ReadInt(j, "playerCapacityBase")),
      PlayerCleanTimeBase(ReadFloat(j, "playerCleanTimeBase")),
      PlayerRecycleTrashMoneyBase(ReadFloat(j, "playerRecycleTrashMoneyBase")),
      PlayerFillingTime(ReadFloat(j, "playerFillingTime")),
      GlobalCashMulBase(ReadFloat(j, "globalCashMulBase")),
      CustomerEatTime(ReadFloat(j, "customerEatTime")),
      CustomerTrashCount(ReadInt(j, "customerTrashCount")),
      CustomerMoveSpeedBase(ReadFloat(j, "customerMoveSpeedBase")),
      CleanBotRangeBase(ReadFloat(j, "cleanBotRangeBase")),
      CleanBotMoveSpeedBase(ReadFloat(j, "cleanBotMoveSpeedBase")),
      CleanBotActiveTimeBase(ReadInt(j, "cleanBotActiveTimeBase")),
      TableTipsCashBase(ReadIntList(j, "tableTipsCashBase")),
      CustomerCounterCash(ReadFloat(j, "customerCounterCash")),
      TableOrderTotalCountBase(ReadIntList(j, "tableOrderTotalCountBase")),
      CustomerSpawnInterval(ReadFloat(j, "customerSpawnInterval")),
      RestaurantConfig(ReadRecord<std::shared_ptr<const restaurantSystem::RestaurantConfig>>(
          j, "restaurantConfig",
          [](const engine::Json& r) { return restaurantSystem::RestaurantConfig::DeserializeRestaurantConfig(r); })) {}

// Yields a shared, mutable record, whereas DataTable constructs its rows directly as const; both
// run the same constructor and so the same checks.
std::shared_ptr<LevelBase> LevelBase::DeserializeLevelBase(const engine::Json& j) { return std::make_shared<LevelBase>(j); }

// The nested record is printed through its own ToString, so RestaurantConfig must not be null
// here. The text follows the reading order of the columns, with a trailing comma before the
// closing brace.
std::string LevelBase::ToString() const {
    return "{ levelId:" + Text(LevelId) + ",initialCash:" + Text(InitialCash) + ",playerSpeedBase:" +
           Text(PlayerSpeedBase) + ",playerCapacityBase:" + Text(PlayerCapacityBase) + ",playerCleanTimeBase:" +
           Text(PlayerCleanTimeBase) + ",playerRecycleTrashMoneyBase:" + Text(PlayerRecycleTrashMoneyBase) +
           ",playerFillingTime:" + Text(PlayerFillingTime) + ",globalCashMulBase:" + Text(GlobalCashMulBase) +
           ",customerEatTime:" + Text(CustomerEatTime) + ",customerTrashCount:" + Text(CustomerTrashCount) +
           ",customerMoveSpeedBase:" + Text(CustomerMoveSpeedBase) + ",cleanBotRangeBase:" + Text(CleanBotRangeBase) +
           ",cleanBotMoveSpeedBase:" + Text(CleanBotMoveSpeedBase) + ",cleanBotActiveTimeBase:" +
           Text(CleanBotActiveTimeBase) + ",tableTipsCashBase:" + Text(TableTipsCashBase) + ",customerCounterCash:" +
           Text(CustomerCounterCash) + ",tableOrderTotalCountBase:" + Text(TableOrderTotalCountBase) +
           ",customerSpawnInterval:" + Text(CustomerSpawnInterval) + ",restaurantConfig:" + RestaurantConfig->ToString() +
           ",}";
}

}  // namespace cfg::global
