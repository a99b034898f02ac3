#pragma once
// The A/B tests the remote configuration can switch, and the groups a player can be put in. A test's
// remote-configuration key is its value's name ("Build", "RVTest" ...).
#include <cstdint>
#include <optional>
#include <string>

enum class ABTestKey : int32_t {
    EmptyKey = 0,
    Ads = 1,
    Quest = 2,
    Build = 3,
    RVTest = 4,
    SkillSelect = 5,
    InterRules = 6,
    SkillExp = 7,
    GrassBeginAndValue = 8,
    SceneArtValue = 9,
    SceneABCTest = 10,
    NewCoreLoopValue = 11,
    GameAdsSign = 12,
    AudioAB = 13,
    CustomerSleep = 14,
    DailyTask = 15,
};

namespace ABTest {

enum class ABGroupType : int32_t { DEFAULT = 0, A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7 };

}  // namespace ABTest

// An unassigned number gives its decimal digits.
std::string ABTestKeyName(ABTestKey key);
std::optional<ABTestKey> ParseABTestKey(const std::string& name);
std::string ABGroupTypeName(ABTest::ABGroupType group);
// Makes both enumerations readable by name in designer assets.
void RegisterABTestEnumNames();
