/*
 * Checks how SdkSettings loads its JSON file and how the local social and in-scene ad clients
 * report their state. The social client takes a MainThreadQueue and delivers its callbacks when
 * that queue is drained, so the tests look before and after Drain. The in-scene ad client has no
 * queue and records its calls at once.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalInSceneAds.h"
#include "engine/sdk/LocalSocialSdk.h"
#include "engine/sdk/SdkSettings.h"
#include "tests/engine/device/TempFolder.h"

namespace engine {
namespace {

TEST(SdkSettings, ReadsKeysAndResolvesTheRemoteFileBesideIt) {
    testing::TempFolder folder;
    auto file = folder.Path() / "sdk_settings.json";
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // Load opens it.
    std::ofstream(file) << R"({"mediationSdkKey": "k", "rewardedAdUnitId": "u", "remoteConfigFile": "remote.json"})";
    SdkSettings settings = SdkSettings::Load(file);
    EXPECT_EQ(settings.mediationSdkKey, "k");
    EXPECT_EQ(settings.rewardedAdUnitId, "u");
    // The relative name is joined to the settings file's folder, not to the working directory.
    EXPECT_EQ(settings.remoteConfigFile, folder.Path() / "remote.json");
    // A key that is not in the file leaves an empty string and raises no error.
    EXPECT_TRUE(settings.attributionAppToken.empty());
}

TEST(SdkSettings, MissingFileWarnsAndBadValuesThrowNamingFileAndKey) {
    testing::TempFolder folder;
    auto sink = std::make_shared<MemorySink>();
    Log::AddSink(sink);
    SdkSettings empty = SdkSettings::Load(folder.Path() / "absent.json");
    // The sink comes off before the bad files are loaded, so the single warning counted below
    // belongs to the absent file.
    Log::RemoveSink(sink);
    EXPECT_TRUE(empty.mediationSdkKey.empty());
    EXPECT_EQ(sink->Count(LogLevel::Warning), 1u);

    auto file = folder.Path() / "bad.json";
    std::ofstream(file) << R"({"mediationSdkKey": 5})";
    try {
        SdkSettings::Load(file);
        // FAIL returns from the test instead of throwing, so the handler below sees only what Load
        // threw.
        FAIL() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("mediationSdkKey"), std::string::npos);
    }
    std::ofstream(file, std::ios::trunc) << "{";
    EXPECT_THROW(SdkSettings::Load(file), std::runtime_error);
}

TEST(LocalSocialSdk, InitialisesOnTheQueueAndReportsItsOwnScreens) {
    MainThreadQueue queue;
    LocalSocialSdk social(queue);
    std::vector<bool> shown;
    // The completion callback runs with IsInitialized already true, which the single activation
    // counted below depends on.
    social.Initialize([&] { if (social.IsInitialized()) social.ActivateApp(); }, [&](bool isShown) { shown.push_back(isShown); });
    EXPECT_FALSE(social.IsInitialized());
    queue.Drain();
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(social.Activations(), 1);

    // Both changes are queued and then delivered in order. Neither is merged away, although the
    // game ends up shown again.
    social.SetGameShown(false);
    social.SetGameShown(true);
    EXPECT_TRUE(shown.empty());
    queue.Drain();
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST(LocalSocialSdk, FailedInitialisationStillCompletesButStaysDown) {
    MainThreadQueue queue;
    LocalSocialSdk social(queue);
    social.SetInitSucceeds(false);
    bool completed = false;
    // Completion means that initialisation has finished, not that it worked, so a caller has to
    // ask IsInitialized as the test above does.
    social.Initialize([&] { completed = true; }, {});
    queue.Drain();
    EXPECT_TRUE(completed);
    EXPECT_FALSE(social.IsInitialized());
}

TEST(LocalInSceneAds, RecordsInitialisationAndEachStartedCamera) {
    LocalInSceneAds ads;
    EXPECT_FALSE(ads.IsInitialized());
    ads.Initialize("api-key");
    ads.Start("Main Camera");
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.StartedCameras(), std::vector<std::string>{"Main Camera"});
}

}  // namespace
}  // namespace engine
