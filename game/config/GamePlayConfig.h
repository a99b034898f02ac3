#pragma once
// The gameplay configuration: links to the customer, kitchen and game-wide settings, the tuning
// asset and the A/B test table.
#include <vector>

#include "engine/data/Reflection.h"
#include "game/config/ABTestConfigTable.h"
#include "game/config/ConfigAssets.h"
#include "game/config/SystemUnlockCondition.h"

class SundryConfig;

class NPCConfig {
public:
    float orderCustomerCreateProb = 0;  // 0..1: share of new eat-in customers that order at the table
    // Per build level of a multi-chef kitchen; readers take the last element past the end.
    std::vector<int> chefTableInputCapacitys;
    std::vector<int> chefTableOutputCapacitys;
    std::vector<float> chefTableCookTimes;  // seconds

    float OrderCustomerCreateProb() const { return orderCustomerCreateProb; }
    float TakeCarFoodCustomerCreateProb() const { return 1 - orderCustomerCreateProb; }

    static void Reflect(engine::Fields<NPCConfig>& f);
};

class GlobalGameConfig {
public:
    enum class SceneType { Grass = 0, Pool = 1, Hotel = 2 };

    SystemUnlockCondition skinUnlockCondition;
    SystemUnlockCondition offlineRewardUnlockCondition;
    SystemUnlockCondition worldMapUnlockCondition;
    SystemUnlockCondition dailyTaskUnlockCondition;
    SystemUnlockCondition battlePassUnlockCondition;
    bool needCustomerTogether = false;
    SceneType sceneType = SceneType::Grass;

    bool NeedCustomerTogether() const { return needCustomerTogether; }

    static void Reflect(engine::Fields<GlobalGameConfig>& f);
};

struct PlayerConfig {
    static void Reflect(engine::Fields<PlayerConfig>&) {}
};
struct InScenePropConfig {
    static void Reflect(engine::Fields<InScenePropConfig>&) {}
};
struct LevelConfig {
    static void Reflect(engine::Fields<LevelConfig>&) {}
};
struct LevelsConfig {
    std::vector<LevelConfig> levelConfigs;
    static void Reflect(engine::Fields<LevelsConfig>& f) { f.Field("levelConfigs", &LevelsConfig::levelConfigs); }
};

class GamePlayConfig {
public:
    bool IsInitialized = false;
    ConfigAsset<NPCConfig> npcConfig;
    ConfigAsset<::PlayerConfig> playerConfig;
    ConfigAsset<::InScenePropConfig> inScenePropConfig;
    ConfigAsset<::LevelsConfig> levelsConfig;
    ConfigAsset<::GlobalGameConfig> globalGameConfig;
    ConfigAsset<::SundryConfig> sundryConfig;  // the game reads Config::SundryConfig() instead
    ConfigAsset<ABTest::ABTestConfigTable> abTestConfig;

    // Once: indexes the A/B test table unless it already is.
    void LoadConfig();

    NPCConfig& NpcConfig() const { return npcConfig.Get(); }
    ::PlayerConfig& PlayerConfig() const { return playerConfig.Get(); }
    ::InScenePropConfig& InScenePropConfig() const { return inScenePropConfig.Get(); }
    ::LevelsConfig& LevelsConfig() const { return levelsConfig.Get(); }
    ::GlobalGameConfig& GlobalGameConfig() const { return globalGameConfig.Get(); }
    ABTest::ABTestConfigTable& ABTestConfig() const { return abTestConfig.Get(); }

    static void Reflect(engine::Fields<GamePlayConfig>& f);
};
