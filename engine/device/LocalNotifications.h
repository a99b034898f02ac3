#pragma once
// Local reminders scheduled with the device. The schedule is kept in a JSON file in the save folder
// so that a later run can see and cancel what an earlier run scheduled.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // None 0, Low 2, Default 3, High 4

    // The game's one channel.
    static NotificationChannel Normal();
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
};

class LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";

    // With an empty save folder nothing is written. A damaged file is logged and treated as empty.
    explicit LocalNotifications(std::filesystem::path saveFolder);

    // Registering a channel again replaces its texts.
    void RegisterChannel(const NotificationChannel& channel);
    bool HasChannel(const std::string& channelId) const;

    // Returns the new reminder's id (above 0), or 0 when its channel is not registered.
    int Schedule(ScheduledNotification notification);
    void CancelAll();

    // Reminders not yet fired, by fire time (earlier first, then by id).
    std::vector<ScheduledNotification> Scheduled() const;
    // Removes and returns the reminders whose fire time is at or before `now`: what the device shows.
    std::vector<ScheduledNotification> TakeDue(std::chrono::system_clock::time_point now);

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace engine
