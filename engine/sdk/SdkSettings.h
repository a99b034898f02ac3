#pragma once
// Keys and identifiers of the outside services. They are never written in code: they are read from a
// settings file that the build ships beside the game, and tests fill the struct directly.
#include <filesystem>
#include <string>

namespace engine {

struct SdkSettings {
    std::string mediationSdkKey;
    std::string rewardedAdUnitId;
    std::string designAnalyticsGameKey;
    std::string designAnalyticsSecretKey;
    std::string attributionAppToken;
    std::string socialAppId;
    std::string inSceneAdsApiKey;
    std::filesystem::path remoteConfigFile;  // the local file the remote values are read from; relative to the settings file

    // A missing file gives empty settings with a warning; a damaged one throws naming the file and key.
    static SdkSettings Load(const std::filesystem::path& file);
};

}  // namespace engine
