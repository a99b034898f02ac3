/*
 * Checks how the static Analytics calls turn loosely typed parameters into events, log failures
 * instead of throwing them, and report the time between timed points. The fixture registers local
 * clients and a memory log sink on a fresh application, so a test makes a call and then reads back
 * what the clients recorded and what the log contains.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Sinks.h"
#include "engine/sdk/LocalDesignAnalytics.h"
#include "engine/sdk/LocalEventAnalytics.h"
#include "game/services/Analytics.h"
#include "game/services/GAPointManager.h"

using Project::Analytics::Analytics;
using P = engine::EventParameter;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is reached through static calls rather than through app, so the sink has to be
        // taken off again in TearDown.
        engine::Log::AddSink(log);
        app.SetService<engine::DesignAnalyticsClient>(design);
        app.SetService<engine::EventAnalyticsClient>(events);
        // The timer test passes steps of up to 100 s in a single tick; a smaller cap would shorten
        // them and change the reported seconds.
        app.GetTime().maximumDeltaTime = 1000;
    }
    void TearDown() override { engine::Log::RemoveSink(log); }

    // Being declared first, the application is constructed before the log and clients and
    // destroyed after the fixture's own pointers to them.
    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::shared_ptr<engine::LocalDesignAnalytics> design = std::make_shared<engine::LocalDesignAnalytics>("");
    std::shared_ptr<engine::LocalEventAnalytics> events = std::make_shared<engine::LocalEventAnalytics>("");
};

// Stands for a value with no conversion. Its name is part of the expected log texts, so renaming
// it breaks those checks.
struct Opaque {};

}  // namespace

TEST_F(AnalyticsTest, ParametersAreConvertedToTheThreeKindsInOrder) {
    // 1 << 40 does not fit in 32 bits, so a detour through int would show. 2.5f and 0.25 are exact
    // in binary and compare equal after widening to double.
    Analytics::LogEvent("Mixed", {{"flag", true}, {"n", 3}, {"v", 2.5f}, {"big", int64_t{1} << 40}, {"s", "text"},
                                  {"d", 0.25}, {"off", false}});
    auto sent = events->RecentEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters, (std::vector<P>{{"flag", 1}, {"n", 3}, {"v", 2.5}, {"big", int64_t{1} << 40}, {"s", "text"},
                                                  {"d", 0.25}, {"off", 0}}));
    EXPECT_TRUE(std::holds_alternative<int64_t>(sent[0].parameters[0].value)) << "a flag goes as an integer";
}

TEST_F(AnalyticsTest, UnsupportedValuesAreDroppedAndAnEmptiedEventIsNotSent) {
    Analytics::LogEvent("Dropped", {{"none", std::any()}, {"object", Opaque{}}});
    EXPECT_TRUE(events->RecentEvents().empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 2u);
    // An empty std::any has no type name to print, which leaves two spaces in the message.
    EXPECT_TRUE(log->Contains("Unsupported parameter type  for none"));
    EXPECT_TRUE(log->Contains("Unsupported parameter type Opaque for object"));

    Analytics::LogEvent("Partly", {{"object", Opaque{}}, {"kept", 7}});
    auto sent = events->RecentEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters, (std::vector<P>{{"kept", 7}}));

    // An event that never had parameters is still sent, unlike one that lost them all. The event
    // before it, Partly, carries one parameter, so an empty last entry proves that Bare arrived.
    Analytics::LogEvent("Bare", std::vector<Project::Analytics::Parameter>{});
    EXPECT_TRUE(events->RecentEvents().back().parameters.empty());
}

TEST_F(AnalyticsTest, FailuresAreLoggedAndNeverReachTheCaller) {
    EXPECT_NO_THROW(Analytics::TryRemoteConfigAction([] { throw std::runtime_error("offline"); }, "Event[X] (no params)"));
    EXPECT_TRUE(log->Contains("[Analytics] Error:\noffline"));

    Analytics::EnableDebugLog() = true;
    // Clearing removes the short form of the error logged above. With the switch on, the
    // description follows "Error:" on the same line.
    log->Clear();
    Analytics::TryRemoteConfigAction([] { throw std::runtime_error("offline"); }, "Event[X] (no params)");
    EXPECT_TRUE(log->Contains("[Analytics] Error: Event[X] (no params)\noffline"));
    Analytics::LogEvent("One", "count", 3);
    EXPECT_TRUE(log->Contains("[Analytics] Success: Event[One] => count=3"));
    Analytics::LogEvent("Typed", "object", Opaque{});
    EXPECT_TRUE(log->Contains("Unsupported type: Opaque"));
    // The one event is One; Typed lost its single parameter and was not sent.
    EXPECT_EQ(events->RecentEvents().size(), 1u);

    // The newest application becomes the current one, so the flag set above reads false here, and
    // the calls below find no registered client.
    engine::Application fresh;
    EXPECT_FALSE(Analytics::EnableDebugLog()) << "off again for a new application";
    EXPECT_NO_THROW(Analytics::LogEvent("NoClient", {{"n", 1}}));
    EXPECT_NO_THROW(Analytics::DesignEvent("NoClient:Path", 1));
}

TEST_F(AnalyticsTest, TimedPointsReportTheGameSecondsSinceThePreviousPointOfTheirKind) {
    auto& points = engine::SceneObject::Create("GAPointManager").AddComponent<GAPointManager>();
    using Type = GAPointManager::TimerEventType;
    // Starting at 10 s tells the two ways of measuring apart: counted from the application's
    // start, Star_2 would report 25 instead of 15.
    app.Tick(10);
    points.TimerDesignEvent(Type::Star, "Star_1");
    points.TimerDesignEvent(Type::Build, "Build_1161_1");
    EXPECT_TRUE(design->RecentDesignEventIds().empty()) << "the first point of a kind only starts its timer";
    app.Tick(15.7f);
    points.TimerDesignEvent(Type::Star, "Star_2");
    app.Tick(4.5f);
    points.TimerDesignEvent(Type::Star, "Star_3");
    engine::Time::SetTimeScale(0);
    app.Tick(100);
    engine::Time::SetTimeScale(1);
    points.TimerDesignEvent(Type::Build, "Build_1161_2");

    // Fractions are cut off, not rounded: 15.7 gives 15 and 4.5 gives 4. Build runs across both
    // Star intervals, 15.7 + 4.5 = 20.2, and gives 20.
    EXPECT_EQ(design->RecentDesignEventIds(), (std::vector<std::string>{"Timer_Star:Star_1:Star_2:15", "Timer_Star:Star_2:Star_3:4",
                                                                        "Timer_Build:Build_1161_1:Build_1161_2:20"}));
    auto sent = events->RecentEvents();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].name, "Timer_Star");
    EXPECT_EQ(sent[0].parameters, (std::vector<P>{{"Star_1_Star_2", 15}}));
    EXPECT_EQ(sent[2].parameters, (std::vector<P>{{"Build_1161_1_Build_1161_2", 20}})) << "paused time does not count";
}
