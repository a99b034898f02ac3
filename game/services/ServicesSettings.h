#pragma once
// Tunable values of the outside-service layer that are not keys: the reachability check and how long
// start-up waits for the remote configuration. They stand in the same settings file as the keys.
#include <filesystem>
#include <string>

struct ServicesSettings {
    // The page the reachability check requests with a plain GET; empty: the device counts as online.
    std::string reachabilityUrl;
    // Connect and total time-out of one check, in seconds; > 0.
    double reachabilityTimeoutSeconds = 5;
    // Real seconds start-up waits for the remote values before it goes on with the default groups; >= 0.
    double remoteConfigWaitSeconds = 5;

    // A missing file gives the defaults; a bad value throws naming the file and the key.
    static ServicesSettings Load(const std::filesystem::path& file);
};
