/*
 * Picks the A or B variant of a level's tables and turns cash amounts into a number of bill
 * objects. Each accessor with variants asks for the group, follows the matching asset link and,
 * where the table has a dictionary, builds it before returning. The variants carry separate
 * IsInitialized flags, so after a group change the other table is indexed on its own first use.
 */
#include "game/config/SceneVariablesConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/framework/ABTestManager.h"

namespace {
// True selects the _A asset and false the _B asset.
bool GroupA(ABTestKey key) { return ABTest::ABTestManager::GetABTest(key); }
}  // namespace

BuildTable& SceneVariablesConfig::Build() const {
    BuildTable& table = (GroupA(ABTestKey::Build) ? build_A : build_B).Get();
    if (!table.IsInitialized) table.LoadBuildDict();
    return table;
}

// There is no index step, because entries are found by position. Build(), Lock() and MoneyConfig()
// use the same test key, so these four switch variant together.
ExperienceConfig& SceneVariablesConfig::Exp() const { return (GroupA(ABTestKey::Build) ? exp_A : exp_B).Get(); }

LockTable& SceneVariablesConfig::Lock() const {
    LockTable& table = (GroupA(ABTestKey::Build) ? lock_A : lock_B).Get();
    if (!table.IsInitialized) table.LoadDict();
    return table;
}

BuildPopPanelTable& SceneVariablesConfig::BuildPop() const {
    // This table follows RVTest instead of Build, so variant A of the builds can appear with
    // variant B of the pop-up panels.
    BuildPopPanelTable& table = (GroupA(ABTestKey::RVTest) ? buildPop_A : buildPop_B).Get();
    if (!table.IsInitialized) table.LoadBuildPopDict();
    return table;
}

::MoneyConfig& SceneVariablesConfig::MoneyConfig() const {
    return (GroupA(ABTestKey::Build) ? moneyConfig_A : moneyConfig_B).Get();
}

int SceneVariablesConfig::MoneyObjCount(double value) const {
    // A bill value of 0 gives infinity or NaN; the cast of either, or of a count past the int range,
    // is undefined, so the count is clamped first.
    const double count = std::floor(value / valuePerMoneyObj);
    // The comparison is negated so that NaN, for which every comparison is false, also gives 1.
    // With 100 per bill, 250 gives 2, while 99 and negative amounts give 1.
    if (!(count >= 1)) return 1;
    // Positive infinity ends here, as with an amount of 500 and a bill value of 0.
    if (count >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(count);
}

void SceneVariablesConfig::Reflect(engine::Fields<SceneVariablesConfig>& f) {
    f.Field("restaurant", &SceneVariablesConfig::restaurant)
        .Field("valuePerMoneyObj", &SceneVariablesConfig::valuePerMoneyObj)
        .Field("worldConfig", &SceneVariablesConfig::worldConfig)
        .Field("build_A", &SceneVariablesConfig::build_A)
        .Field("build_B", &SceneVariablesConfig::build_B)
        .Field("exp_A", &SceneVariablesConfig::exp_A)
        .Field("exp_B", &SceneVariablesConfig::exp_B)
        .Field("lock_A", &SceneVariablesConfig::lock_A)
        .Field("lock_B", &SceneVariablesConfig::lock_B)
        .Field("buildPop_A", &SceneVariablesConfig::buildPop_A)
        .Field("buildPop_B", &SceneVariablesConfig::buildPop_B)
        .Field("moneyConfig_A", &SceneVariablesConfig::moneyConfig_A)
        .Field("moneyConfig_B", &SceneVariablesConfig::moneyConfig_B)
        .Field("skillSelectConfig", &SceneVariablesConfig::skillSelectConfig)
        .Field("skillGroupConfig", &SceneVariablesConfig::skillGroupConfig)
        .Field("levelPopConfig", &SceneVariablesConfig::levelPopConfig)
        .Field("battlePassConfig", &SceneVariablesConfig::battlePassConfig);
}
