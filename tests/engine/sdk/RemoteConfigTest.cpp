/*
 * Follows remote config values from the server through a fetch and an activation to the reader,
 * and checks the text conversions of ConfigValue. A fetch only stages values: readers go on seeing
 * the defaults or the previously active values until Activate is called. Completions and listener
 * calls wait in a MainThreadQueue, so tests drain it before they look at results. Delays and cache
 * age advance through Update, which lets the tests pass time without sleeping.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/MainThreadQueue.h"
#include "engine/device/ManualLocalClock.h"
#include "engine/sdk/LocalRemoteConfig.h"
#include "tests/engine/device/TempFolder.h"

namespace engine {
namespace {

class RemoteConfigTest : public ::testing::Test {
protected:
    // The drain leaves the queue empty, so later drains in a test deliver only what that test
    // started.
    void SetUp() override {
        config.SetDefaults({{"EmptyKey", "DEFAULT"}, {"ShopTest", "A"}});
        queue.Drain();
    }
    // Starts a fetch with cache age 0 and returns where its result will land.
    std::shared_ptr<std::optional<bool>> Fetch(int64_t cacheAge = 0) {
        auto result = std::make_shared<std::optional<bool>>();
        config.FetchAsync(cacheAge, [result](bool ok) { *result = ok; });
        return result;
    }

    MainThreadQueue queue;
    // Holds on to the queue, so it is declared after it and destroyed before it.
    LocalRemoteConfig config{queue};
};

TEST_F(RemoteConfigTest, DefaultsAnswerUntilFetchedValuesAreActivated) {
    config.SetRemoteValues({{"ShopTest", "B"}, {"OnlyRemote", "5"}});
    EXPECT_EQ(config.GetValue("ShopTest").source, ConfigValueSource::Default);
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::NoFetchYet);

    auto result = Fetch();
    EXPECT_FALSE(result->has_value()) << "completion must wait for the queue";
    queue.Drain();
    ASSERT_TRUE(result->has_value());
    // The first star reaches the optional through the shared pointer, the second reads the bool
    // inside it.
    EXPECT_TRUE(**result);
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(config.GetString("ShopTest"), "A") << "fetched values wait for activation";

    EXPECT_TRUE(config.Activate());
    // The first Activate used up the fetched set, so a second one reports false until another
    // fetch brings something new.
    EXPECT_FALSE(config.Activate()) << "nothing new to activate";
    auto shop = config.GetValue("ShopTest");
    EXPECT_EQ(shop.text, "B");
    EXPECT_EQ(shop.source, ConfigValueSource::Remote);
    EXPECT_EQ(config.GetValue("EmptyKey").source, ConfigValueSource::Default);
    EXPECT_EQ(config.GetValue("OnlyRemote").AsInt64(), 5);
    // The keys of defaults and remote values are merged without duplicates and come back in sorted
    // order.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"EmptyKey", "OnlyRemote", "ShopTest"}));
    // An unknown key has two forms: TryGetValue gives an empty result, while GetValue throws.
    EXPECT_FALSE(config.TryGetValue("Missing"));
    EXPECT_THROW(config.GetValue("Missing"), std::out_of_range);
}

TEST_F(RemoteConfigTest, DelayIsCountedInRealSecondsByUpdate) {
    config.SetRemoteValues({{"ShopTest", "B"}});
    config.SetFetchDelay(2.0);
    auto result = Fetch();
    config.Update(1.0);
    queue.Drain();
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Pending);
    // The two updates add up to 1.0 + 1.0 = 2.0 seconds, and reaching the delay exactly is enough
    // to finish the fetch.
    config.Update(1.0);
    queue.Drain();
    ASSERT_TRUE(result->has_value());
    EXPECT_TRUE(**result);
    EXPECT_FALSE(config.HasPendingFetch());
}

TEST_F(RemoteConfigTest, FailedFetchKeepsDefaultsAndLeavesNothingToActivate) {
    config.SetRemoteValues({{"ShopTest", "B"}});
    config.SetFetchFails(true);
    auto result = Fetch();
    queue.Drain();
    ASSERT_TRUE(result->has_value());
    EXPECT_FALSE(**result);
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_FALSE(config.Activate());
    EXPECT_EQ(config.GetValue("ShopTest").source, ConfigValueSource::Default);
    // A failed fetch does not count as a fetch time, so the value is still the clock's epoch.
    EXPECT_EQ(config.LastFetchTime(), std::chrono::system_clock::time_point{});
}

TEST_F(RemoteConfigTest, CacheAgeServesARecentFetchWithoutReadingTheServer) {
    config.SetRemoteValues({{"ShopTest", "B"}});
    Fetch();
    queue.Drain();
    config.Activate();
    config.SetRemoteValues({{"ShopTest", "C"}});
    config.Update(10.0);
    // The last fetch is 10 seconds old and the caller accepts up to 60, so this succeeds from the
    // cache. The server's C is not read and there is nothing to activate.
    auto cached = Fetch(60);
    queue.Drain();
    EXPECT_TRUE(**cached);
    EXPECT_FALSE(config.Activate());
    // Adds up to 70 seconds since the first fetch, past the limit of 60, so the next fetch goes to
    // the server and stages C.
    config.Update(60.0);
    Fetch(60);
    queue.Drain();
    EXPECT_TRUE(config.Activate());
    EXPECT_EQ(config.GetString("ShopTest"), "C");
}

TEST_F(RemoteConfigTest, ListenerHearsChangedKeysAndErrorsUntilRemoved) {
    config.SetRemoteValues({{"ShopTest", "B"}, {"Other", "1"}});
    Fetch();
    queue.Drain();
    config.Activate();

    std::vector<ConfigUpdate> updates;
    int id = config.AddUpdateListener([&](const ConfigUpdate& u) { updates.push_back(u); });
    // Other is sent with the value it already has, so only ShopTest is listed as changed. With a
    // listener present the new values are staged directly, and Activate works below without
    // another fetch.
    config.PublishUpdate({{"ShopTest", "C"}, {"Other", "1"}});
    EXPECT_TRUE(updates.empty());
    queue.Drain();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FALSE(updates[0].HasError());
    EXPECT_EQ(updates[0].updatedKeys, std::vector<std::string>{"ShopTest"});
    EXPECT_EQ(config.GetString("ShopTest"), "B") << "the listener decides when to activate";
    EXPECT_TRUE(config.Activate());
    EXPECT_EQ(config.GetString("ShopTest"), "C");

    config.PublishUpdateError("channel closed");
    queue.Drain();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[1].error, "channel closed");

    // The error is already queued when its listener is removed, so the check has to happen at
    // delivery. Removing the same id a second time does nothing.
    config.PublishUpdateError("late");
    config.RemoveUpdateListener(id);
    config.RemoveUpdateListener(id);
    queue.Drain();
    EXPECT_EQ(updates.size(), 2u) << "a listener removed before delivery is not called";
}

TEST_F(RemoteConfigTest, UpdateWithoutListenerReachesTheNextFetch) {
    // Nobody listens, so the values stay on the server side: Activate finds nothing until a fetch
    // brings D over.
    config.PublishUpdate({{"ShopTest", "D"}});
    queue.Drain();
    EXPECT_FALSE(config.Activate());
    Fetch();
    queue.Drain();
    EXPECT_TRUE(config.Activate());
    EXPECT_EQ(config.GetString("ShopTest"), "D");
}

TEST(LocalRemoteConfig, RemoteValuesComeFromTheFileAtFetchTime) {
    testing::TempFolder folder;
    auto file = folder.Path() / "remote_config.json";
    // A string, a number and a bool are mixed on purpose. They must all read back through
    // ConfigValue, whose conversions start from text.
    std::ofstream(file) << R"({"ShopTest": "B", "Ratio": 0.5, "Enabled": true})";
    MainThreadQueue queue;
    // The clock moves only by hand, so the fetch time can be compared with Now() for exact
    // equality.
    ManualLocalClock clock(std::chrono::system_clock::time_point{std::chrono::seconds{1'700'000'000}});
    LocalRemoteConfig config(queue, file, &clock);
    std::optional<bool> ok;
    config.FetchAsync(0, [&](bool s) { ok = s; });
    queue.Drain();
    ASSERT_TRUE(ok && *ok);
    EXPECT_EQ(config.LastFetchTime(), clock.Now());
    config.Activate();
    EXPECT_EQ(config.GetString("ShopTest"), "B");
    EXPECT_DOUBLE_EQ(config.GetValue("Ratio").AsDouble(), 0.5);
    EXPECT_TRUE(config.GetValue("Enabled").AsBool());

    // Replaces the file under a live client, which shows that each fetch reads it again. ok still
    // holds true from the first fetch, so it can only turn false if the second callback runs.
    std::ofstream(file) << "{ broken";
    config.FetchAsync(0, [&](bool s) { ok = s; });
    queue.Drain();
    EXPECT_FALSE(*ok);
    EXPECT_EQ(config.GetString("ShopTest"), "B") << "a failed fetch keeps the active values";
}

TEST(LocalRemoteConfig, DependencyStatusAndDefaultsCompleteOnTheQueue) {
    MainThreadQueue queue;
    LocalRemoteConfig config(queue);
    config.SetDependencyStatus(DependencyStatus::UnavailableMissing);
    std::optional<DependencyStatus> status;
    bool defaultsDone = false;
    config.CheckDependencies([&](DependencyStatus s) { status = s; });
    // SetDefaults can report completion too, and like the dependency check it does so only when
    // the queue is drained.
    config.SetDefaults({{"EmptyKey", "DEFAULT"}}, [&] { defaultsDone = true; });
    EXPECT_FALSE(status);
    EXPECT_FALSE(defaultsDone);
    queue.Drain();
    EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(defaultsDone);
    EXPECT_STREQ(ToString(*status), "UnavailableMissing");
}

TEST(ConfigValue, ConvertsTextOrFallsBackToZero) {
    struct Case {
        const char* text;
        bool asBool;
        int64_t asInt;
        double asDouble;
    };
    // Conversions need the whole text to match: "7x" gives 0 and not 7, and "2.5" as an integer
    // gives 0 and not 2. "TRUE" shows that case is ignored, and "-12" that a non-zero number other
    // than 1 is not taken as true.
    const Case cases[] = {
        {"1", true, 1, 1.0}, {"TRUE", true, 0, 0.0}, {"-12", false, -12, -12.0},
        {"2.5", false, 0, 2.5}, {"", false, 0, 0.0}, {"7x", false, 0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigValue v{c.text};
        EXPECT_EQ(v.AsBool(), c.asBool);
        EXPECT_EQ(v.AsInt64(), c.asInt);
        EXPECT_DOUBLE_EQ(v.AsDouble(), c.asDouble);
    }
}

}  // namespace
}  // namespace engine
