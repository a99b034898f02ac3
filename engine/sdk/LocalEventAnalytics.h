#pragma once
#include <filesystem>
#include <vector>

#include "engine/sdk/EventAnalyticsClient.h"
#include "engine/sdk/EventJournal.h"

namespace engine {

// Writes "event_analytics.jsonl" in the save folder. Events sent while collection is off are dropped.
class LocalEventAnalytics final : public EventAnalyticsClient {
public:
    explicit LocalEventAnalytics(const std::filesystem::path& saveFolder, size_t memory = 256);

    using EventAnalyticsClient::LogEvent;
    void SetCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;

    bool CollectionEnabled() const { return collectionEnabled_; }
    const std::string& UserId() const { return userId_; }
    // The kept events, oldest first, read back from the records.
    std::vector<LoggedEvent> RecentEvents() const;
    const EventJournal& Journal() const { return journal_; }
    EventJournal& Journal() { return journal_; }

private:
    EventJournal journal_;
    bool collectionEnabled_ = true;
    std::string userId_;
};

}  // namespace engine
