/*
 * Maps the gameplay configuration, its customer settings and its game-wide settings to named
 * fields, and indexes the A/B test table on the first load. GamePlayConfig holds links to the
 * other assets, and LoadConfig goes through the abTestConfig link, so the fields have to be read
 * before it is called.
 */
#include "game/config/GamePlayConfig.h"

#include <algorithm>

#include "game/config/SundryConfig.h"

// The five unlock conditions in GlobalGameConfig share this mapping, so a key changed here changes
// for all of them.
void SystemUnlockCondition::Reflect(engine::Fields<SystemUnlockCondition>& f) {
    f.Field("systemId", &SystemUnlockCondition::systemId)
        .Field("systemUnlockType", &SystemUnlockCondition::systemUnlockType)
        .Field("buildId", &SystemUnlockCondition::buildId)
        .Field("afterBuildCount", &SystemUnlockCondition::afterBuildCount);
}

void NPCConfig::Reflect(engine::Fields<NPCConfig>& f) {
    // The probability is kept within 0..1 whatever the designer typed.
    f.Custom("orderCustomerCreateProb",
             [](const engine::Json& j, NPCConfig& c, engine::ReadContext& ctx) {
                 if (!j.is_number()) ctx.Fail("orderCustomerCreateProb", "expected a number");
                 // A value of 1.5 becomes 1 and -0.2 becomes 0. TakeCarFoodCustomerCreateProb()
                 // returns 1 minus this value, so it stays within 0..1 only because of the clamp.
                 c.orderCustomerCreateProb = std::clamp(engine::DecimalValue<float>(j), 0.0f, 1.0f);
             })
        .Field("chefTableInputCapacitys", &NPCConfig::chefTableInputCapacitys)
        .Field("chefTableOutputCapacitys", &NPCConfig::chefTableOutputCapacitys)
        .Field("chefTableCookTimes", &NPCConfig::chefTableCookTimes);
}

void GlobalGameConfig::Reflect(engine::Fields<GlobalGameConfig>& f) {
    f.Field("skinUnlockCondition", &GlobalGameConfig::skinUnlockCondition)
        .Field("offlineRewardUnlockCondition", &GlobalGameConfig::offlineRewardUnlockCondition)
        .Field("worldMapUnlockCondition", &GlobalGameConfig::worldMapUnlockCondition)
        .Field("dailyTaskUnlockCondition", &GlobalGameConfig::dailyTaskUnlockCondition)
        .Field("battlePassUnlockCondition", &GlobalGameConfig::battlePassUnlockCondition)
        .Field("needCustomerTogether", &GlobalGameConfig::needCustomerTogether)
        .Field("sceneType", &GlobalGameConfig::sceneType);
}

void GamePlayConfig::LoadConfig() {
    if (IsInitialized) return;
    IsInitialized = true;
    // The table keeps its own flag, so one that was already indexed by another route is not
    // indexed a second time.
    if (!ABTestConfig().IsInitlized) ABTestConfig().LoadConfig();
}

void GamePlayConfig::Reflect(engine::Fields<GamePlayConfig>& f) {
    f.Field("npcConfig", &GamePlayConfig::npcConfig)
        .Field("playerConfig", &GamePlayConfig::playerConfig)
        .Field("inScenePropConfig", &GamePlayConfig::inScenePropConfig)
        .Field("levelsConfig", &GamePlayConfig::levelsConfig)
        .Field("globalGameConfig", &GamePlayConfig::globalGameConfig)
        .Field("sundryConfig", &GamePlayConfig::sundryConfig)
        .Field("abTestConfig", &GamePlayConfig::abTestConfig);
}
