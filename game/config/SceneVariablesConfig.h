#pragma once
// One level's configuration: its world tuning and its tables, several of them in an A and a B
// variant. The variant follows the A/B group at every call; a table is indexed on first use.
#include "engine/data/Reflection.h"
#include "game/config/BuildPopPanelTable.h"
#include "game/config/BuildTable.h"
#include "game/config/ConfigAssets.h"
#include "game/config/ExperienceConfig.h"
#include "game/config/LockTable.h"
#include "game/config/MoneyConfig.h"
#include "game/config/WorldConfig.h"
#include "game/progression/Restaurant.h"

namespace SkillSelectSystem {
class SkillSelectConfig;
class SkillGroupConfig;
class LevelPopConfig;
}  // namespace SkillSelectSystem
namespace BattlePassSystem {
class BattlePassConfigModel;
}

class SceneVariablesConfig {
public:
    RestaurantSystem::Restaurant restaurant = RestaurantSystem::Restaurant::NULL_;  // read by nothing
    double valuePerMoneyObj = 100;  // cash worth one bill object
    ConfigAsset<::WorldConfig> worldConfig;
    ConfigAsset<BuildTable> build_A, build_B;
    ConfigAsset<ExperienceConfig> exp_A, exp_B;
    ConfigAsset<LockTable> lock_A, lock_B;
    ConfigAsset<BuildPopPanelTable> buildPop_A, buildPop_B;
    ConfigAsset<::MoneyConfig> moneyConfig_A, moneyConfig_B;
    ConfigAsset<SkillSelectSystem::SkillSelectConfig> skillSelectConfig;
    ConfigAsset<SkillSelectSystem::SkillGroupConfig> skillGroupConfig;
    ConfigAsset<SkillSelectSystem::LevelPopConfig> levelPopConfig;
    ConfigAsset<BattlePassSystem::BattlePassConfigModel> battlePassConfig;

    ::WorldConfig& WorldConfig() const { return worldConfig.Get(); }
    BuildTable& Build() const;            // A/B test Build
    ExperienceConfig& Exp() const;        // A/B test Build
    LockTable& Lock() const;              // A/B test Build
    BuildPopPanelTable& BuildPop() const;  // A/B test RVTest
    ::MoneyConfig& MoneyConfig() const;   // A/B test Build

    // The skill and battle-pass assets belong to their features; these are instantiated where those
    // types are complete.
    template <class T = SkillSelectSystem::SkillSelectConfig>
    T& SkillSelectConfig() const {
        T& c = skillSelectConfig.Get();
        if (!c.IsInitialized) c.LoadDict();
        return c;
    }
    template <class T = SkillSelectSystem::SkillGroupConfig>
    T& SkillGroupConfig() const {
        T& c = skillGroupConfig.Get();
        if (!c.IsInitialized) c.LoadDict();
        return c;
    }
    template <class T = SkillSelectSystem::LevelPopConfig>
    T& LevelPopConfig() const {
        return levelPopConfig.Get();
    }
    template <class T = BattlePassSystem::BattlePassConfigModel>
    T& BattlePassConfig() const {
        T& c = battlePassConfig.Get();
        if (!c.IsInitialized) c.LoadBattlePassConfig();
        return c;
    }
    void GetConfigInAsset() const {}

    // Bills shown for a cash amount: the whole part of amount / valuePerMoneyObj, at least 1.
    int MoneyObjCount(double value) const;

    static void Reflect(engine::Fields<SceneVariablesConfig>& f);
};
