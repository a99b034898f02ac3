/*
 * Checks that the shipped settings file and ads template load, and that a bad settings value
 * raises an error naming both the file and the key. The bad cases are written one after another to
 * a single temporary file, which is removed at the end to test the defaults.
 */
#include "game/services/ServicesSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/sdk/SdkSettings.h"
#include "game/services/AdsManager.h"
#include "game/services/ServicesTypes.h"

namespace {

TEST(ServicesSettings, ShippedSettingsAndAdsTemplateLoad) {
    engine::Application app;
    RegisterServicesTypes();
    auto file = engine::Resources::Current().ResourceFile("Settings/SdkSettings");
    ServicesSettings settings = ServicesSettings::Load(file);
    EXPECT_GT(settings.reachabilityTimeoutSeconds, 0);
    EXPECT_EQ(settings.remoteConfigWaitSeconds, 5);
    // The same file is read by both loaders, so each has to accept the keys meant for the other.
    EXPECT_NO_THROW(engine::SdkSettings::Load(file));

    engine::SceneObject* ads = engine::Resources::Current().TryInstantiate("AdsManager");
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->Name(), "AdsManager");
    EXPECT_NE(ads->TryGetComponent<AdsManager>(), nullptr);
}

TEST(ServicesSettings, BadValuesAreReportedWithTheFileAndTheKey) {
    auto file = std::filesystem::temp_directory_path() / "services_settings_test.json";
    struct Case {
        const char* json;
        const char* key;
    };
    // The cases cover a zero timeout, a negative wait, numbers too large for a 64-bit integer
    // (1e19 is above about 9.2e18) and values of the wrong JSON type.
    for (Case c : {Case{R"({"reachabilityTimeoutSeconds": 0})", "reachabilityTimeoutSeconds"},
                   Case{R"({"remoteConfigWaitSeconds": -1})", "remoteConfigWaitSeconds"},
                   Case{R"({"reachabilityTimeoutSeconds": 1e300})", "reachabilityTimeoutSeconds"},
                   Case{R"({"remoteConfigWaitSeconds": 1e19})", "remoteConfigWaitSeconds"},
                   Case{R"({"remoteConfigWaitSeconds": "5"})", "remoteConfigWaitSeconds"},
                   Case{R"({"reachabilityUrl": 3})", "reachabilityUrl"}}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it, and each case replaces the previous one.
        std::ofstream(file) << c.json;
        try {
            ServicesSettings::Load(file);
            // This failure does not end the test, so the remaining cases still run.
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(file);
    EXPECT_EQ(ServicesSettings::Load(file).remoteConfigWaitSeconds, 5);  // missing file: the defaults
}

}  // namespace
