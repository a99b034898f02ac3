/*
 * Tests one completed build against a system's unlock rule and runs the caller's callback when the
 * rule is met. The counting rule keeps its progress in the preference store, one number per system
 * id, so it carries over between sessions.
 */
#include "game/config/SystemUnlockCondition.h"

#include "game/framework/PlayerPrefs.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/BuildableObject.h"

void SystemUnlockCondition::UnlockSystem(SystemUnlockCondition& condition, int buildId,
                                         const std::function<void()>& onUnlockSystem) {
    if (!onUnlockSystem) return;
    switch (condition.systemUnlockType) {
        case SystemUnlockType::Open:
            onUnlockSystem();
            break;
        case SystemUnlockType::NeedBuildId:
            if (buildId == condition.buildId) onUnlockSystem();
            break;
        case SystemUnlockType::NeedBuildIdAndAfterBuild:
            // The completion that builds the awaited spot counts too: its level is already above 0.
            if (!condition.IsBuildUnlocked()) break;
            // Stored before the strict test: with afterBuildCount 2, completions leave 1, 2 and 3,
            // and the third one fires. Nothing marks the system as unlocked here, so each later
            // completion calls back again.
            condition.SetCurrentAfterBuildCount(condition.CurrentAfterBuildCount() + 1);
            if (condition.CurrentAfterBuildCount() > condition.afterBuildCount) onUnlockSystem();
            break;
    }
}

bool SystemUnlockCondition::IsBuildUnlocked() const {
    auto* registry = SceneVariables::Instance();
    if (!registry) return false;
    BuildableObject* build = registry->GetBuild(buildId);
    return build && build->buildLevel > 0;
}

int SystemUnlockCondition::CurrentAfterBuildCount() const {
    return PlayerPrefs::GetInt(std::string(SYSTEM_UNLOCKED_KEY) + systemId, 0);
}

void SystemUnlockCondition::SetCurrentAfterBuildCount(int value) {
    PlayerPrefs::SetInt(std::string(SYSTEM_UNLOCKED_KEY) + systemId, value);
}
