/*
 * Keeps the player's experience and level cached in an application service and written through to
 * PlayerPrefs. Adding experience stores the new total, raises the change event and then checks for
 * level-ups, so listeners to the change see the new experience with the old level. Passing a level
 * subtracts nothing: requirements are compared with the running total.
 */
#include "game/progression/ExperienceSystem.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/LevelExperienceConfig.h"
#include "game/progression/SkillExpManager.h"
#include "game/progression/StarSystem.h"
#include "game/services/Analytics.h"
#include "game/services/GAPointManager.h"
#include "game/services/PlayerFacts.h"

namespace SkillExpSystem {

namespace {
struct ExperienceState {
    // Empty means not read yet, which a plain 0 could not tell apart from a stored 0.
    std::optional<int> experience, currentLevel;
    CurrencyAction<> levelUp;
    CurrencyAction<int> expChange;
};
ExperienceState& State() { return engine::Application::Current().GetOrAddService<ExperienceState>(); }
}  // namespace

int ExperienceSystem::Experience() {
    auto& s = State();
    if (!s.experience) s.experience = PlayerPrefs::GetInt(EXP_KEY, 0);
    return *s.experience;
}

void ExperienceSystem::SetExperience(int value) {
    State().experience = value;
    PlayerPrefs::SetInt(EXP_KEY, value);
}

int ExperienceSystem::CurrentLevel() {
    auto& s = State();
    if (!s.currentLevel) s.currentLevel = PlayerPrefs::GetInt(LEVEL_KEY, 1);
    return *s.currentLevel;
}

void ExperienceSystem::SetCurrentLevel(int value) {
    State().currentLevel = value;
    PlayerPrefs::SetInt(LEVEL_KEY, value);
    Project::Analytics::Analytics::LogEvent("AddExpLevel", {{"Level", PlayerFacts::Level()},
                                                            {"ExpLevel", value},
                                                            {"Star", StarSystem::StarCount()},
                                                            {"TotalTime", PlayerFacts::AppOpenTime()},
                                                            {"Time_Scaled", PlayerFacts::AppOpenTimeScaled()}});
    if (auto* points = Managers::GAPoint())
        points->TimerDesignEvent(GAPointManager::TimerEventType::ExpLevel, "ExpLevel_" + std::to_string(value));
}

// A negative amount takes the same path and can lower the experience, but the level check does not
// take levels back.
void ExperienceSystem::AddExperience(int amount) {
    // Saturates instead of wrapping past the int range.
    const long long sum = static_cast<long long>(Experience()) + amount;
    // For example, 2,147,483,000 plus 1,000 is stored as 2,147,483,647. Listeners still receive
    // the full amount of 1,000.
    SetExperience(static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max())));
    onExpChange().Invoke(amount);
    CheckForLevelUp();
}

// If levels 1 and 2 required 100 and 250, a level 1 player with 300 would pass both in one call
// and stop at level 3 if that needed more. Without a table nothing is lost: the stored experience
// counts at the next check.
void ExperienceSystem::CheckForLevelUp() {
    const LevelExperienceConfig* table = SkillExpManager::Instance().ExperienceConfig();
    if (!table) return;
    // From MaxLevel on the requirement is the largest int, which the largest experience still meets:
    // the level stops there.
    while (CurrentLevel() < table->MaxLevel() && Experience() >= table->GetExperienceRequiredForLevel(CurrentLevel())) {
        // The level is stored before the event, so a handler reads the level just reached. The
        // loop reads level and experience again on each pass, so changes made by a handler are
        // taken into account.
        SetCurrentLevel(CurrentLevel() + 1);
        engine::Log::Info("玩家等级升级！" + std::to_string(CurrentLevel()));
        onLevelUp().Invoke();
    }
}

CurrencyAction<>& ExperienceSystem::onLevelUp() { return State().levelUp; }

CurrencyAction<int>& ExperienceSystem::onExpChange() { return State().expChange; }

}  // namespace SkillExpSystem
