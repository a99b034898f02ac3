/*
 * Checks the event bus: listeners are called in the order they were added, and a name accepts a
 * single parameter list for as long as it has listeners. Recorders append their names to one
 * shared vector, so its contents show who was called and in what order. Misuse shows up in two
 * ways: adding or removing with the wrong shape throws, while raising with the wrong shape logs an
 * error and calls nobody. The bus belongs to the current application, so each test starts with an
 * empty one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/log/Sinks.h"
#include "game/framework/EventCenter.h"

namespace {

struct Recorder {
    // Not owned; the vector must outlive the recorder. Several recorders share it, which keeps the
    // order of calls across them.
    std::vector<std::string>* calls;
    std::string name;
    void Hit() { calls->push_back(name); }
    // Appends the argument to the name: "A" called with 1161 records "A1161".
    void HitInt(int v) { calls->push_back(name + std::to_string(v)); }
};

class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::AddSink(log); }
    void TearDown() override { engine::Log::RemoveSink(log); }
    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(EventCenterTest, ListenersRunInOrderAndTheLastRemovalFreesTheName) {
    Recorder a{&calls, "A"}, b{&calls, "B"};
    EventCenter::AddListener("RefreshCurrency", &a, &Recorder::Hit);
    EventCenter::AddListener("RefreshCurrency", &b, &Recorder::Hit);
    EventCenter::Invoke("RefreshCurrency");
    EventCenter::RemoveListener("RefreshCurrency", &a, &Recorder::Hit);
    EventCenter::Invoke("RefreshCurrency");
    // The first raise reaches A and B, the second only B because A was removed in between.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "B"}));
    EventCenter::RemoveListener("RefreshCurrency", &b, &Recorder::Hit);
    EXPECT_FALSE(EventCenter::HasEntry("RefreshCurrency"));
    EXPECT_NO_THROW(EventCenter::AddListener<int>("RefreshCurrency", &a, &Recorder::HitInt))
        << "an emptied name takes any shape";
}

TEST_F(EventCenterTest, TwiceAddedActionsRunTwiceAndOneRemovalLeavesOne) {
    Recorder a{&calls, "A"};
    EventCenter::AddListener("Task_OnPlayerDropTrash", &a, &Recorder::Hit);
    EventCenter::AddListener("Task_OnPlayerDropTrash", &a, &Recorder::Hit);
    EventCenter::Invoke("Task_OnPlayerDropTrash");
    EventCenter::RemoveListener("Task_OnPlayerDropTrash", &a, &Recorder::Hit);
    EventCenter::Invoke("Task_OnPlayerDropTrash");
    // Two calls from the first raise, and one from the second after a single removal: 2 + 1 = 3.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventCenterTest, ShapesAreFixedByTheFirstListener) {
    Recorder a{&calls, "A"};
    EventCenter::AddListener<int>("OnBuildComplete", &a, &Recorder::HitInt);
    EXPECT_THROW(EventCenter::AddListener("OnBuildComplete", &a, &Recorder::Hit), EventShapeError);
    // The extra parentheses keep the comma in <int, int> from splitting the macro argument.
    EXPECT_THROW((EventCenter::AddListener<int, int>("OnBuildComplete", &a, [](int, int) {})), EventShapeError);
    EXPECT_THROW(EventCenter::RemoveListener("OnBuildComplete", &a, &Recorder::Hit), EventShapeError);
    EventCenter::Invoke("OnBuildComplete", 1161);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1161"})) << "the first registration stays";

    struct Case {
        std::function<void()> raise;
        std::string error;
    };
    EventCenter::AddListener("RefreshCurrency", &a, &Recorder::Hit);
    for (auto& c : std::vector<Case>{{[] { EventCenter::Invoke("OnBuildComplete"); }, "Event:OnBuildComplete是一个有参事件"},
                                     {[] { EventCenter::Invoke("RefreshCurrency", 3); }, "Event:RefreshCurrency是一个无参事件"},
                                     {[] { EventCenter::Invoke("OnBuildComplete", 1, 2); }, "Event:OnBuildComplete是一个无参事件"}}) {
        // Clears earlier entries so that the count of one and Entries()[0] both refer to this
        // raise.
        log->Clear();
        c.raise();
        ASSERT_EQ(log->Count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(log->Entries()[0].text, c.error);
    }
    // The one call is the earlier raise with 1161.
    EXPECT_EQ(calls.size(), 1u) << "a wrong-shape raise calls nobody";
}

TEST_F(EventCenterTest, RemovingFromAnUnknownNameLogsAndRaisingItDoesNothing) {
    Recorder a{&calls, "A"};
    EventCenter::RemoveListener("OnCustomerCash", &a, &Recorder::Hit);
    EXPECT_EQ(log->Texts(), (std::vector<std::string>{"不存在OnCustomerCash事件类型"}));
    EventCenter::Invoke("OnCustomerCash");
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventCenterTest, ChangesDuringARaiseCountFromTheNextAndThrowsReachTheRaiser) {
    Recorder b{&calls, "B"};
    int key = 0;
    // The address of key serves as the listener's identity; its value is never read.
    EventCenter::AddListener<>("RandomInitTable", &key, [&] {
        calls.push_back("A");
        EventCenter::AddListener("RandomInitTable", &b, &Recorder::Hit);
    });
    EventCenter::Invoke("RandomInitTable");
    // B was added while the raise was running, so it has to wait for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    int thrower = 0;
    EventCenter::AddListener<>("SetTimeCounterStart", &thrower, [] { throw std::runtime_error("listener failed"); });
    EventCenter::AddListener("SetTimeCounterStart", &b, &Recorder::Hit);
    calls.clear();
    // The exception passes through Invoke to the caller and ends the raise, so B, added after the
    // thrower, is not reached.
    EXPECT_THROW(EventCenter::Invoke("SetTimeCounterStart"), std::runtime_error);
    EXPECT_TRUE(calls.empty()) << "later listeners are not called";
}

TEST_F(EventCenterTest, EachApplicationStartsWithAnEmptyBus) {
    Recorder a{&calls, "A"};
    EventCenter::AddListener("RefreshCurrency", &a, &Recorder::Hit);
    {
        // While it lives, the inner application is the current one and the static calls go to its
        // bus. When the block ends the outer application is current again, with its listener still
        // in place.
        engine::Application other;
        EXPECT_FALSE(EventCenter::HasEntry("RefreshCurrency"));
    }
    EXPECT_TRUE(EventCenter::HasEntry("RefreshCurrency"));
}
