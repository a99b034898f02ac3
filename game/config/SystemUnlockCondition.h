#pragma once
// The rule by which a whole feature opens as the restaurant grows: one record per feature in the
// game-wide settings. The rule's evaluation belongs to the features' progression code.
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

    static void Reflect(engine::Fields<SystemUnlockCondition>& f);
};
