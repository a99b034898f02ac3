/*
 * A design-analytics client that writes its events to a local journal and holds the state they
 * share. Calls that add events build a record and hand it to one private method, which attaches
 * the dimension and stores it. The dimension must therefore be set before the events that should
 * carry it. Tests can read the results through the journal or the list of ids.
 */
#pragma once
#include <filesystem>
#include <string>

#include "engine/sdk/DesignAnalyticsClient.h"
#include "engine/sdk/EventJournal.h"

namespace engine {

// Writes "design_analytics.jsonl" in the save folder. Every event carries the custom dimension set
// at the time ("custom01"), as the service attaches it.
class LocalDesignAnalytics final : public DesignAnalyticsClient {
public:
    explicit LocalDesignAnalytics(const std::filesystem::path& saveFolder, size_t memory = 256);

    void Initialize(const std::string& gameKey, const std::string& secretKey) override;
    void AddDesignEvent(const std::string& eventId) override;
    void AddDesignEvent(const std::string& eventId, double value) override;
    void AddProgressionEvent(ProgressionStatus status, const std::string& progression01, const std::string& progression02 = {},
                             const std::string& progression03 = {}) override;
    void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) override;
    void AddAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement) override;
    // Takes effect from the next event and writes no record of its own; an empty string stops the
    // tagging.
    void SetCustomDimension01(const std::string& dimension) override { customDimension01_ = dimension; }
    void AddImpressionEvent(const AdInfo& impression) override;

    bool IsInitialized() const { return initialized_; }
    const std::string& CustomDimension01() const { return customDimension01_; }
    // The ids of the kept design events, oldest first.
    std::vector<std::string> RecentDesignEventIds() const;
    const EventJournal& Journal() const { return journal_; }
    EventJournal& Journal() { return journal_; }

private:
    // New event types should go through here, since a record given directly to the journal lacks
    // the dimension.
    void Append(nlohmann::json record);

    EventJournal journal_;
    bool initialized_ = false;
    std::string customDimension01_;
};

}  // namespace engine
