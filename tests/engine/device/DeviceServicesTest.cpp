#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Haptics.h"
#include "engine/device/Joystick.h"
#include "engine/device/LocalStoreReview.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "tests/engine/device/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(DeviceInfo, IdentifierIsMadeOnceAndKeptInTheSaveFolder) {
    Application app;  // identifiers draw from its random source
    TempFolder folder;
    // The DeviceInfo here is a temporary that is gone after this statement, so the equal value two
    // lines below can't come from an object's memory and must be read back from the folder.
    std::string first = DeviceInfo(folder.Path()).DeviceIdentifier();
    EXPECT_TRUE(DeviceInfo::IsValidIdentifier(first)) << first;
    EXPECT_EQ(DeviceInfo(folder.Path()).DeviceIdentifier(), first);

    // A second folder rules out an identifier that is the same everywhere, such as a constant or
    // one derived from the machine.
    TempFolder other;
    EXPECT_NE(DeviceInfo(other.Path()).DeviceIdentifier(), first);
}

TEST(DeviceInfo, DamagedIdentifierFileIsReplacedWithAWarning) {
    Application app;  // identifiers draw from its random source
    TempFolder folder;
    // The stream is a temporary too: it closes at the end of the statement, so the bad text is on
    // disk before DeviceInfo looks for it.
    std::ofstream(folder.Path() / DeviceInfo::kIdentifierFileName) << "not-an-id\n";
    auto sink = std::make_shared<MemorySink>();
    // The sink is attached around the first lookup alone, so the count of one below belongs to the
    // damaged file and to nothing logged by the later lookup.
    Log::AddSink(sink);
    std::string made = DeviceInfo(folder.Path()).DeviceIdentifier();
    Log::RemoveSink(sink);
    EXPECT_TRUE(DeviceInfo::IsValidIdentifier(made));
    EXPECT_EQ(sink->Count(LogLevel::Warning), 1u);
    // A new object gives the same identifier, which shows that the replacement was written over
    // the damaged text and not just returned.
    EXPECT_EQ(DeviceInfo(folder.Path()).DeviceIdentifier(), made);
}

TEST(DeviceInfo, WithoutASaveFolderNothingIsWrittenAndModelIsKept) {
    Application app;  // identifiers draw from its random source
    // An empty path stands for having no save folder; a valid identifier is still handed out.
    DeviceInfo info({}, "Test Phone 3");
    EXPECT_TRUE(DeviceInfo::IsValidIdentifier(info.DeviceIdentifier()));
    EXPECT_EQ(info.DeviceModel(), "Test Phone 3");
    EXPECT_FALSE(DeviceInfo::DefaultModel().empty());
}

TEST(DeviceInfo, NewIdentifiersAreVersionFourAndDistinct) {
    Application app;  // identifiers draw from its random source
    std::string a = DeviceInfo::NewIdentifier();
    std::string b = DeviceInfo::NewIdentifier();
    EXPECT_NE(a, b);
    // The text is laid out in groups of 8-4-4-4-12 with dashes between. Index 14 (8 + 1 + 4 + 1)
    // opens the third group and holds the version digit; index 19 opens the fourth, where the
    // variant bits 10xx allow just 8, 9, a or b.
    EXPECT_EQ(a[14], '4');
    EXPECT_NE(std::string("89ab").find(a[19]), std::string::npos) << a;
}

TEST(Joystick, DirectionIsClampedToUnitLengthAndZeroWhenReleased) {
    struct Case {
        JoystickDirection in;
        JoystickDirection out;
    };
    // Shorter input passes unchanged: (0.3, -0.4) has length 0.5. Longer input keeps its angle:
    // (3, 4) has length 5 and becomes (0.6, 0.8). A direction with a NaN in it becomes zero as a
    // whole, including its valid y of 1.
    const Case cases[] = {
        {{0.3f, -0.4f}, {0.3f, -0.4f}},
        {{3.0f, 4.0f}, {0.6f, 0.8f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{std::numeric_limits<float>::quiet_NaN(), 1.0f}, {0.0f, 0.0f}},
    };
    Joystick stick;
    EXPECT_FALSE(stick.IsTouched());
    for (const auto& c : cases) {
        stick.Set(c.in);
        // Touch is separate from direction: setting a zero direction still counts as touched, and
        // it takes Release to end that.
        EXPECT_TRUE(stick.IsTouched());
        EXPECT_NEAR(stick.Direction().x, c.out.x, 1e-6f);
        EXPECT_NEAR(stick.Direction().y, c.out.y, 1e-6f);
    }
    stick.Release();
    EXPECT_FALSE(stick.IsTouched());
    EXPECT_EQ(stick.Direction(), JoystickDirection{});
}

TEST(Haptics, KeepsOnlyTheMostRecentPresetsInOrder) {
    // With room for two, the third Play pushes out the first Selection, leaving MediumImpact and
    // then the later Selection.
    Haptics haptics(2);
    haptics.Play(HapticPreset::Selection);
    haptics.Play(HapticPreset::MediumImpact);
    haptics.Play(HapticPreset::Selection);
    EXPECT_EQ(haptics.Played(), (std::vector{HapticPreset::MediumImpact, HapticPreset::Selection}));
    EXPECT_EQ(HapticPresetName(HapticPreset::MediumImpact), "MediumImpact");
}

TEST(LocalStoreReview, ResultsArriveOnDrainAndATicketServesOneLaunch) {
    MainThreadQueue queue;
    LocalStoreReview review(queue);
    std::vector<ReviewResult> results;
    auto record = [&](const ReviewResult& r) { results.push_back(r); };

    review.RequestReviewTicket(record);
    // Nothing may arrive inside the request itself; a caller can rely on its callback running from
    // Drain.
    EXPECT_TRUE(results.empty());
    queue.Drain();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].success);
    auto ticket = results[0].ticket;
    ASSERT_NE(ticket, nullptr);

    // All three launches are queued before one drain and answered in call order: results[1] spends
    // the ticket, results[2] finds it spent, results[3] had none. With the ticket request's own
    // answer that makes four.
    review.LaunchReview(ticket, record);
    review.LaunchReview(ticket, record);
    review.LaunchReview(nullptr, record);
    queue.Drain();
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[1].success);
    EXPECT_FALSE(results[2].success);
    EXPECT_FALSE(results[3].success);
    EXPECT_FALSE(results[3].error.empty());
}

TEST(LocalStoreReview, SettableFailuresAndOpenedAddressesAreRecorded) {
    MainThreadQueue queue;
    LocalStoreReview review(queue);
    review.SetTicketRequestSucceeds(false);
    std::optional<ReviewResult> result;
    review.RequestReviewTicket([&](const ReviewResult& r) { result = r; });
    queue.Drain();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    // A failed request brings no ticket, so callers have to look at success before launching.
    EXPECT_EQ(result->ticket, nullptr);

    review.SetTicketRequestSucceeds(true);
    review.SetLaunchSucceeds(false);
    // The same variable is filled again, this time with a success, and its ticket feeds the launch
    // below, whose failure then overwrites it.
    review.RequestReviewTicket([&](const ReviewResult& r) { result = r; });
    queue.Drain();
    review.LaunchReview(result->ticket, [&](const ReviewResult& r) { result = r; });
    queue.Drain();
    EXPECT_FALSE(result->success);

    review.OpenUrl("store://details?id=example");
    EXPECT_EQ(review.OpenedUrls(), std::vector<std::string>{"store://details?id=example"});
    // Failed attempts count as well: two ticket requests, the first of them refused, and one
    // launch that did not succeed.
    EXPECT_EQ(review.TicketRequests(), 2);
    EXPECT_EQ(review.Launches(), 1);
}

}  // namespace
}  // namespace engine
