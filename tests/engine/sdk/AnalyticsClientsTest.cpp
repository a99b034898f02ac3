#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/sdk/LocalAttribution.h"
#include "engine/sdk/LocalCrashReporter.h"
#include "engine/sdk/LocalDesignAnalytics.h"
#include "engine/sdk/LocalEventAnalytics.h"
#include "tests/engine/device/TempFolder.h"

namespace engine {
namespace {

using nlohmann::json;

// Parses each line by itself. json::parse throws on a blank or cut-off line, so a badly written
// record fails the test, while a file that cannot be opened gives an empty list and fails the size
// checks.
std::vector<json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
}

TEST(LocalEventAnalytics, TypedParametersAreWrittenAsLinesInOrderAndKeptInMemory) {
    testing::TempFolder folder;
    {
        LocalEventAnalytics analytics(folder.Path());
        // Covers each value type: an int, a string whose leading zeros must survive, a float, and
        // 1 << 40, which does not fit in 32 bits.
        analytics.LogEvent("RV_Click", {{"Level", 3}, {"Star", "007"}, {"value", 2.5f}, {"Big", int64_t{1} << 40}});
        analytics.LogEvent("AddStar");
        analytics.LogEvent("关卡", EventParameter{"名字", "厨房"});

        auto events = analytics.RecentEvents();
        ASSERT_EQ(events.size(), 3u);
        EXPECT_EQ(events[0].name, "RV_Click");
        // The logged 2.5f can be compared with the double 2.5 because 2.5 is exact in both types.
        EXPECT_EQ(events[0].parameters,
                  (std::vector<EventParameter>{{"Level", 3}, {"Star", "007"}, {"value", 2.5}, {"Big", int64_t{1} << 40}}));
        EXPECT_TRUE(events[1].parameters.empty());
        EXPECT_EQ(std::get<std::string>(events[2].parameters[0].value), "厨房");
    }
    // The client has gone out of scope by now, so its file is closed before it is read.
    auto lines = ReadLines(folder.Path() / "event_analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "RV_Click");
    EXPECT_TRUE(lines[0]["params"][0]["value"].is_number_integer());
    EXPECT_TRUE(lines[0]["params"][2]["value"].is_number_float());
    EXPECT_EQ(lines[2]["params"][0]["value"], "厨房");
    // Sequence numbers grow within a run, which lets a reader order the records without relying on
    // their position.
    EXPECT_LT(lines[0]["seq"].get<int>(), lines[1]["seq"].get<int>());

    // A second run appends to the same file.
    LocalEventAnalytics(folder.Path()).LogEvent("Again");
    EXPECT_EQ(ReadLines(folder.Path() / "event_analytics.jsonl").size(), 4u);
}

TEST(LocalEventAnalytics, CollectionOffDropsEventsAndMemoryIsBounded) {
    // An empty path means no file, and 2 is the number of events kept. After A, B and C only the
    // newest two remain, so A is pushed out.
    LocalEventAnalytics analytics({}, 2);
    analytics.SetCollectionEnabled(false);
    analytics.LogEvent("Dropped");
    analytics.SetCollectionEnabled(true);
    analytics.SetUserId("device-1");
    analytics.LogEvent("A");
    analytics.LogEvent("B");
    analytics.LogEvent("C");
    auto events = analytics.RecentEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "B");
    EXPECT_EQ(events[1].name, "C");
    EXPECT_EQ(analytics.UserId(), "device-1");
    EXPECT_TRUE(analytics.Journal().File().empty());
}

TEST(LocalDesignAnalytics, EventsOfEveryKindCarryTheCustomDimension) {
    testing::TempFolder folder;
    LocalDesignAnalytics design(folder.Path());
    design.Initialize("game-key-from-settings", "secret-from-settings");
    design.AddDesignEvent("Timer_Star:Star_4:Star_5:73");
    // Setting the dimension writes no line of its own and does not reach back: lines[1], logged
    // before it, has no custom01, while lines[2] has it.
    design.SetCustomDimension01("RV_Complete");
    design.AddDesignEvent("RV_Complete:Star_012", 1.5);
    design.AddProgressionEvent(ProgressionStatus::Complete, "Level_1", "Build_1161_2");
    design.AddResourceEvent(ResourceFlow::Sink, "Money", 120.0f, "Build", "1161");
    design.AddAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "LocalNetwork", "GetGemByRV");
    design.AddImpressionEvent({"unit", "REWARDED", "LocalNetwork", "GetGemByRV", 0.02});
    // An empty event id is dropped. That leaves the init line plus six events, which makes the
    // seven lines counted below.
    design.AddDesignEvent("");

    // Only design events are listed here; the progression, resource, ad and impression events
    // appear in the file alone.
    EXPECT_EQ(design.RecentDesignEventIds(), (std::vector<std::string>{"Timer_Star:Star_4:Star_5:73", "RV_Complete:Star_012"}));
    // The client is still alive while its file is read, so each record has to reach the disk when
    // it is logged, not when the client is destroyed.
    auto lines = ReadLines(folder.Path() / "design_analytics.jsonl");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]["type"], "init");
    EXPECT_EQ(lines[0].dump().find("secret"), std::string::npos) << "keys never reach the record";
    EXPECT_FALSE(lines[1].contains("value"));
    EXPECT_FALSE(lines[1].contains("custom01"));
    EXPECT_EQ(lines[2]["value"], 1.5);
    EXPECT_EQ(lines[2]["custom01"], "RV_Complete");
    EXPECT_EQ(lines[3]["progression"], json::array({"Level_1", "Build_1161_2"}));
    EXPECT_EQ(lines[3]["status"], "Complete");
    EXPECT_EQ(lines[4]["flow"], "Sink");
    EXPECT_EQ(lines[5]["action"], "RewardReceived");
    EXPECT_EQ(lines[5]["adType"], "RewardedVideo");
    EXPECT_EQ(lines[6]["revenue"], 0.02);
}

TEST(LocalAttribution, MilestonesAndRevenueAreRecorded) {
    LocalAttribution attribution({});
    attribution.Initialize("token");
    attribution.TrackEvent("RV_COUNT_1");
    attribution.TrackAdRevenue("USD", 0.015);
    attribution.TrackEvent("RV_COUNT_3");
    EXPECT_EQ(attribution.RecentEventNames(), (std::vector<std::string>{"RV_COUNT_1", "RV_COUNT_3"}));
    // Revenue shares the journal with the milestones but has its own type, so it is filtered out
    // here and does not show up among the event names above.
    auto revenue = attribution.Journal().RecentOfType("adRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["currency"], "USD");
    EXPECT_EQ(revenue[0]["amount"], 0.015);
}

TEST(LocalCrashReporter, ErrorsCarryTheUserAndKeysSetBefore) {
    testing::TempFolder folder;
    LocalCrashReporter crashes(folder.Path());
    crashes.SetUserId("device-1");
    crashes.SetCustomKey("UserId", "device-1");
    crashes.RecordError("Something broke");
    EXPECT_EQ(*crashes.TryGetCustomKey("UserId"), "device-1");
    // An unknown key gives a null pointer, so callers must test the result before they dereference
    // it as the line above does.
    EXPECT_EQ(crashes.TryGetCustomKey("Other"), nullptr);
    auto lines = ReadLines(folder.Path() / "crash_reports.jsonl");
    // The user id, the custom key and the error each take one line. The error comes last and
    // repeats the user and keys, so it can be read without the two lines before it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["userId"], "device-1");
    EXPECT_EQ(lines[2]["keys"]["UserId"], "device-1");
}

}  // namespace
}  // namespace engine
