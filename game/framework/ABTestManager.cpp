/*
 * Keeps, for each test, the player's group and whether that group is final, and answers lookups
 * from those two maps. GetABTestRemoteData or InitializeFromDefaults fills them; until then
 * lookups fall back to the row's inEditorValue. After a start from the defaults, remote values
 * wait behind holdRemote until ApplyLateRemoteData lets them in. While nothing is held,
 * UpdateRemoteConfig keeps re-reading the tests that are not final.
 */
#include "game/framework/ABTestManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/data/Reflection.h"
#include "engine/log/Log.h"
#include "game/config/ABTestConfigTable.h"
#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"

namespace {

// The position in this array is the numeric value of the ABTestKey, so a new key needs its name at
// the matching index. Parsing, printing and registration all depend on it.
constexpr const char* kKeyNames[] = {
    "EmptyKey", "Ads",           "Quest",         "Build",            "RVTest",      "SkillSelect",
    "InterRules", "SkillExp",    "GrassBeginAndValue", "SceneArtValue", "SceneABCTest", "NewCoreLoopValue",
    "GameAdsSign", "AudioAB",    "CustomerSleep", "DailyTask",
};
// Indexed by the numeric value of ABGroupType, in the same way as kKeyNames.
constexpr const char* kGroupNames[] = {"DEFAULT", "A", "B", "C", "D", "E", "F", "G"};
constexpr float kReReadSeconds = 10.0f;
constexpr const char* kNotInitialized = "不应在AB还未初始化之前获取AB测试值！";

struct ABTestState {
    bool isInitialized = false;
    // Holds the group that lookups return once isInitialized is set.
    std::map<ABTestKey, ABTest::ABGroupType> abFlagValues;
    // True marks a final value: the test is closed or a valid remote group was read. False keeps
    // the test in the periodic re-read.
    std::map<ABTestKey, bool> abRemoteOverrides;
    float abTimer = 0.0f;
    bool holdRemote = false;     // initialised from the defaults: remote values wait for a level load
    bool remotePending = false;  // remote values arrived while held
};
ABTestState& State() { return engine::Application::Current().GetOrAddService<ABTestState>(); }

const ABTest::ABTestConfigTable& Table() { return Config::GamePlayConfig().ABTestConfig(); }

// A test with no group is one the table has no row for.
[[noreturn]] void ThrowNoGroup(ABTestKey key) {
    throw std::out_of_range("A/B test " + ABTestKeyName(key) + " has no group: " + Table().assetFile + ": key 'key': no row for " +
                            ABTestKeyName(key));
}

// Tries the exact group names first, then a whole number with an optional sign: "B" and "2" both
// give group B, while "2x" gives nothing.
std::optional<ABTest::ABGroupType> ParseGroup(const std::string& text) {
    for (int i = 0; i < static_cast<int>(std::size(kGroupNames)); ++i)
        if (text == kGroupNames[i]) return static_cast<ABTest::ABGroupType>(i);
    // The number of a group is accepted too, even one no group has; the valid list then refuses it.
    if (text.empty() || text.size() > 9) return std::nullopt;
    size_t start = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // The text has at most nine characters here, so the largest value is 999999999 and std::stoi
    // cannot overflow an int.
    return static_cast<ABTest::ABGroupType>(std::stoi(text));
}

// For example, key Build in group A with flag true gives the prefix followed by
// "Type:Build_ABTEST:A_RemoteGet:True".
std::string RefreshText(const char* format, ABTestKey key, ABTest::ABGroupType group, bool flag) {
    return std::string(format) + "Type:" + ABTestKeyName(key) + "_ABTEST:" + ABGroupTypeName(group) +
           "_RemoteGet:" + (flag ? "True" : "False");
}

}  // namespace

// [SECTION] names

std::string ABTestKeyName(ABTestKey key) {
    auto i = static_cast<int>(key);
    if (i >= 0 && i < static_cast<int>(std::size(kKeyNames))) return kKeyNames[i];
    return std::to_string(i);
}

std::optional<ABTestKey> ParseABTestKey(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kKeyNames)); ++i)
        if (name == kKeyNames[i]) return static_cast<ABTestKey>(i);
    return std::nullopt;
}

std::string ABGroupTypeName(ABTest::ABGroupType group) {
    auto i = static_cast<int>(group);
    if (i >= 0 && i < static_cast<int>(std::size(kGroupNames))) return kGroupNames[i];
    return std::to_string(i);
}

void RegisterABTestEnumNames() {
    std::vector<std::pair<std::string, ABTestKey>> keys;
    for (int i = 0; i < static_cast<int>(std::size(kKeyNames)); ++i) keys.emplace_back(kKeyNames[i], static_cast<ABTestKey>(i));
    engine::Enums::Register<ABTestKey>(keys);
    std::vector<std::pair<std::string, ABTest::ABGroupType>> groups;
    for (int i = 0; i < static_cast<int>(std::size(kGroupNames)); ++i)
        groups.emplace_back(kGroupNames[i], static_cast<ABTest::ABGroupType>(i));
    engine::Enums::Register<ABTest::ABGroupType>(groups);
}

namespace ABTest {

// [SECTION] helper

ABGroupType ABTestHelper::ParseRemoteConfigGroup(const std::string& configValue, ABGroupType defaultValue,
                                                 const std::vector<ABGroupType>& validValues, bool& remoteFlag) {
    // Cleared first so that each early return of the default reports that no remote value was
    // used.
    remoteFlag = false;
    // DEFAULT is also a group name, so without this check it would parse as group 0 and could
    // count as a remote choice if the valid list held it.
    if (configValue == "DEFAULT") return defaultValue;
    auto group = ParseGroup(configValue);
    if (!group) return defaultValue;
    for (ABGroupType v : validValues) {
        if (v == *group) {
            remoteFlag = true;
            return *group;
        }
    }
    return defaultValue;
}

ABGroupType ABTestHelper::ParseRemoteConfigBoolean(const std::string& configValue, ABGroupType defaultValue,
                                                   bool& remoteFlag) {
    remoteFlag = configValue == "ON" || configValue == "OFF";
    if (configValue == "ON") return ABGroupType::A;
    if (configValue == "OFF") return ABGroupType::B;
    // The lowest bit decides: a default of C (3) is odd and gives A, while DEFAULT (0) or B (2)
    // gives B.
    return (static_cast<int>(defaultValue) & 1) ? ABGroupType::A : ABGroupType::B;
}

// [SECTION] manager

engine::RemoteConfigClient::Defaults ABTestManager::CreateDefaultsMap() {
    // Closed tests are left out, since their group never comes from the remote configuration.
    engine::RemoteConfigClient::Defaults defaults{{"EmptyKey", "DEFAULT"}};
    for (const ABTestConfig& row : Table().configList)
        if (row.isOpen) defaults[ABTestKeyName(row.key)] = ABGroupTypeName(row.runtimeDefaultValue);
    return defaults;
}

void ABTestManager::GetABTestRemoteData() {
    // While the defaults are in force, an arrival is only noted; the values themselves are read
    // later, from the client, by ApplyLateRemoteData.
    if (State().holdRemote) {
        State().remotePending = true;
        engine::Log::Info("Remote A/B values arrived after the start; they apply at the next level load");
        return;
    }
    State().isInitialized = true;
    for (const ABTestConfig& row : Table().configList) RefreshRemoteData(row);
}

void ABTestManager::RefreshRemoteData(const ABTestConfig& abConfig) {
    ABTestState& s = State();
    // A closed test takes its inEditorValue and is marked final, so the periodic re-read skips it.
    if (!abConfig.isOpen) {
        s.abFlagValues[abConfig.key] = abConfig.inEditorValue;
        s.abRemoteOverrides[abConfig.key] = true;
        engine::Log::Info(RefreshText("更新无AB 值：", abConfig.key, abConfig.inEditorValue, true));
        return;
    }
    // Stays empty when there is no client service or no value for the key. Empty text parses to no
    // group, so the test gets its runtime default with the flag false and is tried again later.
    std::string text;
    if (auto* client = engine::Application::Current().TryGetService<engine::RemoteConfigClient>())
        if (auto value = client->TryGetValue(ABTestKeyName(abConfig.key))) text = value->text;
    bool flag = false;
    ABGroupType group =
        ABTestHelper::ParseRemoteConfigGroup(text, abConfig.runtimeDefaultValue, abConfig.VaildGroups(), flag);
    s.abFlagValues[abConfig.key] = group;
    s.abRemoteOverrides[abConfig.key] = flag;
    std::string line = RefreshText("更新AB RemoteConfig 值：", abConfig.key, group, flag);
    if (flag)
        engine::Log::Info(line);
    else
        engine::Log::Error(line);
}

void ABTestManager::InitializeFromDefaults() {
    ABTestState& s = State();
    // If remote values were read first, they stand and nothing is held back.
    if (s.isInitialized) return;
    s.isInitialized = true;
    s.holdRemote = true;
    for (const ABTestConfig& row : Table().configList) {
        s.abFlagValues[row.key] = row.isOpen ? row.runtimeDefaultValue : row.inEditorValue;
        s.abRemoteOverrides[row.key] = !row.isOpen;
    }
}

void ABTestManager::ApplyLateRemoteData() {
    ABTestState& s = State();
    if (!s.remotePending) return;
    // The hold must be lifted before the call below, or GetABTestRemoteData would only mark the
    // values as pending again.
    s.holdRemote = false;
    s.remotePending = false;
    GetABTestRemoteData();
}

void ABTestManager::UpdateRemoteConfigInRuntime() { UpdateRemoteConfig(); }

void ABTestManager::UpdateRemoteConfig() {
    ABTestState& s = State();
    // While values are held, the timer does not advance either, so the interval starts counting
    // only after the hold ends.
    if (s.holdRemote) return;
    s.abTimer += engine::Time::DeltaTime();
    // The comparison is strict and the excess is dropped: at 10.02 seconds the tests are read and
    // the timer restarts from 0, not 0.02.
    if (s.abTimer <= kReReadSeconds) return;
    s.abTimer = 0.0f;
    // The loop walks a copy, so the writes RefreshRemoteData makes to abRemoteOverrides do not
    // touch the map being iterated.
    const auto snapshot = s.abRemoteOverrides;
    for (const auto& [key, final] : snapshot)
        if (!final) RefreshRemoteData(Table().GetABGroupValue(key));
}

bool ABTestManager::GetABTest(ABTestKey key) {
    ABTestState& s = State();
    if (!s.isInitialized) {
        engine::Log::Error(kNotInitialized);
        return ABTestHelper::CheckIsA(Table().GetABGroupValue(key).inEditorValue);
    }
    auto it = s.abFlagValues.find(key);
    // Both ways of filling the map cover every table row, so a missing key means the table has no
    // row for it.
    if (it == s.abFlagValues.end()) ThrowNoGroup(key);
    return ABTestHelper::CheckIsA(it->second);
}

ABGroupType ABTestManager::GetABGroupTest(ABTestKey key) {
    ABTestState& s = State();
    if (!s.isInitialized) {
        engine::Log::Error(kNotInitialized);
        return Table().GetABGroupValue(key).inEditorValue;
    }
    auto it = s.abFlagValues.find(key);
    if (it == s.abFlagValues.end()) ThrowNoGroup(key);
    return it->second;
}

bool ABTestManager::IsInitialized() { return State().isInitialized; }

bool ABTestManager::HasFinalValue(ABTestKey key) {
    auto& overrides = State().abRemoteOverrides;
    auto it = overrides.find(key);
    // A key that has not been read yet counts as not final, and the lookup adds no entry for it.
    return it != overrides.end() && it->second;
}

}  // namespace ABTest
