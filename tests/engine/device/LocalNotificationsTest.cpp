/*
 * Checks the reminder schedule and the file it is kept in. A channel has to be registered before
 * Schedule accepts a reminder for it; accepted reminders get a positive id and stay until TakeDue
 * hands them out or CancelAll removes them. Most tests write through one LocalNotifications and
 * read through a second on the same folder, so the second can know just what was saved.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/LocalNotifications.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "tests/engine/device/TempFolder.h"

namespace engine {
namespace {

using namespace std::chrono;
using testing::TempFolder;

// A fixed instant keeps the fire times independent of the machine's clock.
const system_clock::time_point kPause = system_clock::time_point{seconds{1'800'000'000}};

// Builds a reminder on the Normal channel, firing the given number of hours after kPause. The text
// has characters outside ASCII, so saving and loading is checked for those too. The parameter
// hides the chrono type of the same name, hence the full std::chrono::hours below.
ScheduledNotification Reminder(const std::string& title, int hours) {
    ScheduledNotification n;
    n.channelId = NotificationChannel::Normal().id;
    n.title = title;
    n.text = title + " 中文";
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.fireTime = kPause + std::chrono::hours{hours};
    return n;
}

TEST(LocalNotifications, ScheduleIsKeptAcrossInstancesInFireOrder) {
    TempFolder folder;
    {
        LocalNotifications notifications(folder.Path());
        notifications.RegisterChannel(NotificationChannel::Normal());
        // The later reminder goes in first, so the order found after the reload must come from the
        // fire times and not from the order of the calls.
        EXPECT_GT(notifications.Schedule(Reminder("late", 24)), 0);
        EXPECT_GT(notifications.Schedule(Reminder("early", 4)), 0);
    }
    LocalNotifications reloaded(folder.Path());
    EXPECT_TRUE(reloaded.HasChannel("Normal_Notification_Channel"));
    auto list = reloaded.Scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].title, "early");
    EXPECT_EQ(list[0].text, "early 中文");
    EXPECT_EQ(list[0].largeIcon, "icon_large");
    EXPECT_EQ(list[0].fireTime, kPause + hours{4});
    EXPECT_EQ(list[1].title, "late");
    // Ids keep growing after a reload, so an old id never names a new reminder.
    int next = reloaded.Schedule(Reminder("third", 1));
    EXPECT_GT(next, std::max(list[0].id, list[1].id));
}

TEST(LocalNotifications, CancelAllEmptiesTheSavedScheduleButKeepsTheChannel) {
    TempFolder folder;
    {
        LocalNotifications notifications(folder.Path());
        notifications.RegisterChannel(NotificationChannel::Normal());
        notifications.Schedule(Reminder("a", 4));
        notifications.CancelAll();
    }
    LocalNotifications reloaded(folder.Path());
    EXPECT_TRUE(reloaded.Scheduled().empty());
    EXPECT_TRUE(reloaded.HasChannel("Normal_Notification_Channel"));
}

TEST(LocalNotifications, ReminderOnAnUnregisteredChannelIsRefused) {
    // No folder and no registered channel: Schedule returns 0, which can't be confused with a real
    // id, and the log names the channel that was wanted.
    LocalNotifications notifications({});
    auto sink = std::make_shared<MemorySink>();
    Log::AddSink(sink);
    EXPECT_EQ(notifications.Schedule(Reminder("x", 1)), 0);
    Log::RemoveSink(sink);
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(sink->Contains("Normal_Notification_Channel"));
}

TEST(LocalNotifications, DueRemindersAreTakenOnceAndLaterOnesStay) {
    TempFolder folder;
    LocalNotifications notifications(folder.Path());
    notifications.RegisterChannel(NotificationChannel::Normal());
    notifications.Schedule(Reminder("4h", 4));
    notifications.Schedule(Reminder("24h", 24));
    EXPECT_TRUE(notifications.TakeDue(kPause + hours{3}).empty());
    // A reminder is due from its exact fire time on: at 3 hours nothing is taken, at 4 hours the
    // first one is, and asking again at the same time gives nothing.
    auto due = notifications.TakeDue(kPause + hours{4});
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].title, "4h");
    EXPECT_TRUE(notifications.TakeDue(kPause + hours{4}).empty());
    // The first object is still alive here, so the removal was saved by TakeDue itself and not
    // left to a destructor. The 24-hour reminder is the one that remains.
    ASSERT_EQ(LocalNotifications(folder.Path()).Scheduled().size(), 1u);
}

TEST(LocalNotifications, DamagedFileStartsEmptyWithAWarning) {
    TempFolder folder;
    // The text breaks off in the middle of the list, so it can't be parsed. The temporary stream
    // closes at the end of the statement, before the file is read.
    std::ofstream(folder.Path() / LocalNotifications::kFileName) << "{\"channels\": [ {\"id\": 3} ";
    auto sink = std::make_shared<MemorySink>();
    Log::AddSink(sink);
    LocalNotifications notifications(folder.Path());
    // Removed right after construction, so the one warning counted below comes from the
    // constructor, which is where the file is read.
    Log::RemoveSink(sink);
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_FALSE(notifications.HasChannel("Normal_Notification_Channel"));
    EXPECT_EQ(sink->Count(LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace engine
