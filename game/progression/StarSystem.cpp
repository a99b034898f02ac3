/*
 * Stores stars and the star level separately for each game level and announces changes to them.
 * Adding stars saves the new total, reports it to analytics, then notifies listeners and may start
 * the upgrade guide. The star level works differently: setting it only stores it, and
 * InvokeLevelChanged must be called separately to announce it.
 */
#include "game/progression/StarSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/sdk/DesignAnalyticsClient.h"
#include "game/config/Config.h"
#include "game/config/ExperienceConfig.h"
#include "game/config/SundryConfig.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/services/Analytics.h"
#include "game/services/GAPointManager.h"
#include "game/services/PlayerFacts.h"

namespace {
struct StarEvents {
    CurrencyAction<int> starChanged;
    CurrencyAction<> levelChanged;
};
// The events live in the current application's services, so listeners belong to that application
// and not to the whole process.
StarEvents& Events() { return engine::Application::Current().GetOrAddService<StarEvents>(); }
}  // namespace

// The suffix keeps progress apart: in game level 2 each key ends in "_Level2".
std::string StarSystem::LevelKeyOf(const char* name) { return std::string(name) + "_Level" + std::to_string(PlayerFacts::Level()); }

int StarSystem::StarCount() { return PlayerPrefs::GetInt(LevelKeyOf(STAR_KEY), 0); }

void StarSystem::SetStarCount(int value) {
    PlayerPrefs::SetInt(LevelKeyOf(STAR_KEY), value);
    const std::string star = "Star_" + std::to_string(value);
    const int openTime = PlayerFacts::AppOpenTime();
    // The design client and the point manager below are both optional; without them the star is
    // still saved.
    if (auto* design = engine::Application::Current().TryGetService<engine::DesignAnalyticsClient>())
        design->AddProgressionEvent(engine::ProgressionStatus::Complete, star, "Time_" + std::to_string(openTime));
    Project::Analytics::Analytics::LogEvent("AddStar", {{"Star", value},
                                                        {"Level", PlayerFacts::Level()},
                                                        {"TotalTime", openTime},
                                                        {"Time_Scaled", PlayerFacts::AppOpenTimeScaled()}});
    if (auto* points = Managers::GAPoint()) points->TimerDesignEvent(GAPointManager::TimerEventType::Star, star);
}

int StarSystem::CurLevel() { return PlayerPrefs::GetInt(LevelKeyOf(LEVEL_KEY), 1); }

void StarSystem::SetCurLevel(int value) { PlayerPrefs::SetInt(LevelKeyOf(LEVEL_KEY), value); }

void StarSystem::AddStar(int amount) {
    const int count = StarCount() + amount;
    SetStarCount(count);
    // Raised after saving, so a listener reading StarCount gets the new total. The argument is the
    // amount added, not the total.
    onStarChanged().Invoke(amount);
    // Equalities on purpose: an award that jumps over the value fires nothing.
    if (count == Config::SundryConfig().OpenUpgradePanelStarCount()) {
        EventCenter::Invoke("UpgradeSkillGuide");
        engine::Log::Info("触发升级引导");
    }
}

int StarSystem::GetLevelStarReq(int level) {
    const auto& rows = Config::EXP().experienceData;
    // Rows are indexed from 0: a table of 5 accepts 0 to 4 and throws for 5.
    if (level < 0 || level >= static_cast<int>(rows.size()))
        throw std::out_of_range("experience table has no star requirement for star level " + std::to_string(level));
    return rows[level].starRequire;
}

// Star levels start at 1, so with 5 rows the maximum is level 5.
bool StarSystem::IsMax() { return CurLevel() == static_cast<int>(Config::EXP().experienceData.size()); }

const ExperienceLevelConfig& StarSystem::GetLevelConfig(int level) { return Config::EXP().GetDataForLevel(level); }

void StarSystem::InvokeLevelChanged() { onLevelChanged().Invoke(); }

CurrencyAction<int>& StarSystem::onStarChanged() { return Events().starChanged; }

CurrencyAction<>& StarSystem::onLevelChanged() { return Events().levelChanged; }
