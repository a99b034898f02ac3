#pragma once
// One row of the per-level table ("global_tblevelbase"): a level's base tuning values.
#include <memory>
#include <string>
#include <vector>

#include "game/config/cfg/RestaurantConfig.h"

namespace cfg::global {

class LevelBase : public BeanBase {
public:
    static constexpr int __ID__ = -1673315382;

    explicit LevelBase(const engine::Json& j);
    static std::shared_ptr<LevelBase> DeserializeLevelBase(const engine::Json& j);

    int LevelId;  // 1 for the first restaurant; the table's key
    double InitialCash;
    float PlayerSpeedBase;
    int PlayerCapacityBase;
    float PlayerCleanTimeBase;
    float PlayerRecycleTrashMoneyBase;
    float PlayerFillingTime;
    float GlobalCashMulBase;
    float CustomerEatTime;  // seconds
    int CustomerTrashCount;
    float CustomerMoveSpeedBase;
    float CleanBotRangeBase;
    float CleanBotMoveSpeedBase;
    int CleanBotActiveTimeBase;  // seconds
    std::vector<int> TableTipsCashBase;  // element n - 1 for a table of n chairs
    float CustomerCounterCash;
    std::vector<int> TableOrderTotalCountBase;  // element n - 1 for a table of n chairs
    float CustomerSpawnInterval;  // seconds
    std::shared_ptr<const restaurantSystem::RestaurantConfig> RestaurantConfig;

    std::string ToString() const override;
    int GetTypeId() const override { return __ID__; }
    void ResolveRef() const {}
};

}  // namespace cfg::global
