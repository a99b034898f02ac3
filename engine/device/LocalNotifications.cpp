/*
 * Keeps channels and pending reminders in memory and mirrors them to a JSON file. The constructor
 * loads what an earlier run left, and methods that change the lists call Save, which rewrites the
 * whole file. A channel has to be registered, now or in the loaded file, before Schedule accepts a
 * reminder for it. An empty file_ switches persistence off while the in-memory behaviour stays the
 * same.
 */
#include "engine/device/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {

using Json = nlohmann::json;

NotificationChannel NotificationChannel::Normal() {
    return {"Normal_Notification_Channel", "Normal Notification Channel", "Generic notifications", 3};
}

LocalNotifications::LocalNotifications(std::filesystem::path saveFolder) {
    if (saveFolder.empty()) return;
    file_ = saveFolder / kFileName;
    Load();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it == channels_.end()) channels_.push_back(channel);
    else *it = channel;
    Save();
}

bool LocalNotifications::HasChannel(const std::string& channelId) const {
    return std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
}

int LocalNotifications::Schedule(ScheduledNotification notification) {
    // Channels restored by Load count as registered too.
    if (!HasChannel(notification.channelId)) {
        Log::Warning("Notification \"" + notification.title + "\" dropped: channel \"" + notification.channelId +
                     "\" is not registered");
        return 0;
    }
    // The caller's id is overwritten; ids come from the counter, which starts at 1, leaving 0 free
    // to mean refusal.
    notification.id = nextId_++;
    scheduled_.push_back(std::move(notification));
    Save();
    // The argument has been moved from, so the id is read from the stored element.
    return scheduled_.back().id;
}

void LocalNotifications::CancelAll() {
    // An empty list returns early and saves a file write.
    if (scheduled_.empty()) return;
    scheduled_.clear();
    Save();
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() const {
    // Sorts a copy; scheduled_ itself stays in the order of scheduling.
    auto out = scheduled_;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.fireTime != b.fireTime ? a.fireTime < b.fireTime : a.id < b.id;
    });
    return out;
}

std::vector<ScheduledNotification> LocalNotifications::TakeDue(std::chrono::system_clock::time_point now) {
    std::vector<ScheduledNotification> due;
    // Going through Scheduled() returns the due reminders in firing order. The erase below repeats
    // the same test with the same `now`, so exactly the returned ones are removed.
    for (const auto& n : Scheduled())
        if (n.fireTime <= now) due.push_back(n);
    if (due.empty()) return due;
    std::erase_if(scheduled_, [&](const auto& n) { return n.fireTime <= now; });
    Save();
    return due;
}

namespace {

// Anything finer than a millisecond is cut off, so a reloaded fire time can differ slightly from
// the one scheduled.
int64_t ToMillis(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

std::chrono::system_clock::time_point FromMillis(int64_t ms) {
    return std::chrono::system_clock::time_point{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds{ms})};
}

}  // namespace

void LocalNotifications::Load() {
    std::ifstream in(file_);
    // A file that cannot be opened, as on a first run, leaves the schedule empty without a
    // warning.
    if (!in) return;
    try {
        Json doc = Json::parse(in);
        for (const auto& c : doc.at("channels"))
            channels_.push_back({c.at("id"), c.at("name"), c.at("description"), c.at("importance")});
        for (const auto& n : doc.at("scheduled")) {
            ScheduledNotification s;
            s.id = n.at("id");
            s.channelId = n.at("channel");
            s.title = n.at("title");
            s.text = n.at("text");
            // The icons may be absent and default to empty; a missing key read with at() throws
            // and discards the whole schedule.
            s.smallIcon = n.value("smallIcon", "");
            s.largeIcon = n.value("largeIcon", "");
            s.fireTime = FromMillis(n.at("fireTimeMs").get<int64_t>());
            nextId_ = std::max(nextId_, s.id + 1);
            scheduled_.push_back(std::move(s));
        }
        // The saved counter matters once reminders are gone: after ids 1 to 7 are cancelled, the
        // list is empty but nextId is 8, so old ids are not handed out again. The maximum also
        // covers a file whose counter is missing or too low.
        nextId_ = std::max(nextId_, doc.value("nextId", 1));
    } catch (const Json::exception& e) {
        Log::Warning("Notification schedule " + file_.string() + " is damaged and was reset: " + e.what());
        // Entries read before the error are dropped as well, so a half-loaded schedule is not
        // kept.
        channels_.clear();
        scheduled_.clear();
    }
}

void LocalNotifications::Save() const {
    if (file_.empty()) return;
    Json doc{{"nextId", nextId_}, {"channels", Json::array()}, {"scheduled", Json::array()}};
    for (const auto& c : channels_)
        doc["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    for (const auto& n : scheduled_)
        doc["scheduled"].push_back({{"id", n.id},
                                    {"channel", n.channelId},
                                    {"title", n.title},
                                    {"text", n.text},
                                    {"smallIcon", n.smallIcon},
                                    {"largeIcon", n.largeIcon},
                                    {"fireTimeMs", ToMillis(n.fireTime)}});
    std::error_code error;
    // A failure here is not reported by itself; it shows when the file below cannot be written.
    std::filesystem::create_directories(file_.parent_path(), error);
    // Written beside and renamed, so a crash mid-write leaves the previous schedule intact.
    auto temp = file_;
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temp, std::ios::trunc);
        out << doc.dump(2) << '\n';
        if (!out) {
            Log::Error("Cannot write the notification schedule " + temp.string());
            return;
        }
    }
    std::filesystem::rename(temp, file_, error);
    if (error) Log::Error("Cannot replace the notification schedule " + file_.string() + ": " + error.message());
}

}  // namespace engine
