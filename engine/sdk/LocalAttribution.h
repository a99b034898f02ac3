/*
 * An attribution client that sends nothing over the network and journals its calls instead.
 * Initialize sets a flag that callers can query, but tracking does not depend on it.
 */
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdk/AttributionClient.h"
#include "engine/sdk/EventJournal.h"

namespace engine {

// Writes "attribution.jsonl" in the save folder.
class LocalAttribution final : public AttributionClient {
public:
    explicit LocalAttribution(const std::filesystem::path& saveFolder, size_t memory = 256)
        : journal_(saveFolder, "attribution.jsonl", memory) {}

    void Initialize(const std::string& appToken) override;
    void TrackEvent(const std::string& name) override;
    void TrackAdRevenue(const std::string& currency, double amount) override;

    bool IsInitialized() const { return initialized_; }
    // Names of the kept milestone events, oldest first.
    std::vector<std::string> RecentEventNames() const;
    const EventJournal& Journal() const { return journal_; }
    // Mutable access lets a caller clear the kept records; the file is not touched by that.
    EventJournal& Journal() { return journal_; }

private:
    EventJournal journal_;
    bool initialized_ = false;
};

}  // namespace engine
