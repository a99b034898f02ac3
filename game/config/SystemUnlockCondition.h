#pragma once
// The rule by which a whole feature opens as the restaurant grows: one record per feature in the
// game-wide settings. The evaluation is defined with the progression code
// (game/progression/SystemUnlockCondition.cpp), since it reads the level's build spots.
#include <functional>
#include <string>

#include "engine/data/Reflection.h"

enum class SystemUnlockType { Open = 0, NeedBuildId = 1, NeedBuildIdAndAfterBuild = 2 };

class SystemUnlockCondition {
public:
    static constexpr const char* SYSTEM_UNLOCKED_KEY = "SYSTEM_UNLOCKED";

    std::string systemId;  // names the feature; keys its saved counter
    SystemUnlockType systemUnlockType = SystemUnlockType::Open;
    int buildId = 0;
    int afterBuildCount = 0;  // completions to count past that build (NeedBuildIdAndAfterBuild)

    // Evaluates the rule for one completed build and runs `onUnlockSystem` (when given) if it passes.
    static void UnlockSystem(SystemUnlockCondition& condition, int buildId, const std::function<void()>& onUnlockSystem);
    // The level's registry has the awaited build spot and it is built.
    bool IsBuildUnlocked() const;
    // Completions counted since the awaited build existed; "SYSTEM_UNLOCKED" + systemId, game-wide.
    int CurrentAfterBuildCount() const;
    void SetCurrentAfterBuildCount(int value);

    static void Reflect(engine::Fields<SystemUnlockCondition>& f);
};
