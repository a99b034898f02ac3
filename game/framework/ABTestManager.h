#pragma once
// A/B lookups: whether this player is in group A of a test. Every test is configured in the gameplay
// configuration's A/B table. Once the remote configuration is active every test is read once; an open
// test without a valid remote value keeps its default group and is read again every 10 s of game
// time until one arrives. The remote values come from the engine::RemoteConfigClient service; without
// that service every open test keeps its default group.
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/RemoteConfigClient.h"
#include "game/framework/ABTestKey.h"

namespace ABTest {

struct ABTestConfig;

class ABTestHelper {
public:
    // The group named by `configValue` (its exact name, or its number) when that is not "DEFAULT" and
    // is one of `validValues`, with remoteFlag true; otherwise `defaultValue` with remoteFlag false.
    static ABGroupType ParseRemoteConfigGroup(const std::string& configValue, ABGroupType defaultValue,
                                              const std::vector<ABGroupType>& validValues, bool& remoteFlag);
    // "ON" gives A, "OFF" gives B (remoteFlag true); anything else A or B by the default's lowest bit.
    static ABGroupType ParseRemoteConfigBoolean(const std::string& configValue, ABGroupType defaultValue,
                                                bool& remoteFlag);
    static bool CheckIsA(ABGroupType groupType) { return groupType == ABGroupType::A; }
};

class ABTestManager {
public:
    // "EmptyKey" → "DEFAULT", then every open test's key name → its runtime default group's name.
    static engine::RemoteConfigClient::Defaults CreateDefaultsMap();
    // Reads every test once; from now on the lookups answer from the values read.
    static void GetABTestRemoteData();
    static void RefreshRemoteData(const ABTestConfig& abConfig);
    // When the remote values did not arrive in time: every open test answers its runtime default,
    // every closed one its designer's value. Values that arrive later wait for ApplyLateRemoteData,
    // so no group changes in the middle of a level.
    static void InitializeFromDefaults();
    // Reads the values that arrived after InitializeFromDefaults; the level loader calls it before a load.
    static void ApplyLateRemoteData();
    // The per-frame hook of the remote-configuration client once it is up.
    static void UpdateRemoteConfigInRuntime();
    // Every 10 s of game time, reads again the tests that have no final value yet.
    static void UpdateRemoteConfig();

    // Group A of `key`? Before initialisation logs an error and answers from the closed-test group.
    // Throws std::out_of_range for a key that has no row.
    static bool GetABTest(ABTestKey key);
    static ABGroupType GetABGroupTest(ABTestKey key);
    static bool IsInitialized();

    // True once the test has its final value (a valid remote value, or the test is closed).
    static bool HasFinalValue(ABTestKey key);
};

}  // namespace ABTest
