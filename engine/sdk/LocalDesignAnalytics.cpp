/*
 * Turns design, progression, resource, advert and impression events into JSON records with a
 * "type" field. Event records pass through the private Append, which adds the current custom
 * dimension before the journal stores them. The init record skips that step and goes straight to
 * the journal. Enum values are written as text through the ToString overloads.
 */
#include "engine/sdk/LocalDesignAnalytics.h"

#include "engine/log/Log.h"

namespace engine {

const char* ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer. Leaving
    // out a default case lets compilers warn when a new enumerator has no text.
    return "Unknown";
}

// Any value other than Source reads as "Sink".
const char* ToString(ResourceFlow flow) { return flow == ResourceFlow::Source ? "Source" : "Sink"; }

const char* ToString(AdAction action) {
    switch (action) {
        case AdAction::Clicked: return "Clicked";
        case AdAction::Show: return "Show";
        case AdAction::FailedShow: return "FailedShow";
        case AdAction::RewardReceived: return "RewardReceived";
        case AdAction::Request: return "Request";
        case AdAction::Loaded: return "Loaded";
    }
    return "Unknown";
}

const char* ToString(AdType type) {
    switch (type) {
        case AdType::Video: return "Video";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Playable: return "Playable";
        case AdType::Interstitial: return "Interstitial";
        case AdType::OfferWall: return "OfferWall";
        case AdType::Banner: return "Banner";
    }
    return "Unknown";
}

LocalDesignAnalytics::LocalDesignAnalytics(const std::filesystem::path& saveFolder, size_t memory)
    : journal_(saveFolder, "design_analytics.jsonl", memory) {}

void LocalDesignAnalytics::Initialize(const std::string& gameKey, const std::string& secretKey) {
    // The flag is set whatever the keys hold, and events are accepted without it. The record's
    // "hasKeys" is true only when both keys are non-empty.
    initialized_ = true;
    // Keys stay out of every record and log line.
    journal_.Append({{"type", "init"}, {"hasKeys", !gameKey.empty() && !secretKey.empty()}});
}

// An event without a value gets no "value" field at all, which keeps it distinct from one sent
// with a value of 0.
void LocalDesignAnalytics::AddDesignEvent(const std::string& eventId) {
    if (eventId.empty()) {
        Log::Warning("Design event without an id dropped");
        return;
    }
    Append({{"type", "design"}, {"id", eventId}});
}

void LocalDesignAnalytics::AddDesignEvent(const std::string& eventId, double value) {
    if (eventId.empty()) {
        Log::Warning("Design event without an id dropped");
        return;
    }
    // The number is stored under its own field, so RecentDesignEventIds returns the same id with
    // or without a value.
    Append({{"type", "design"}, {"id", eventId}, {"value", value}});
}

void LocalDesignAnalytics::AddProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                               const std::string& progression02, const std::string& progression03) {
    // The explicit array() keeps the path an array even when it has a single part.
    nlohmann::json parts = nlohmann::json::array({progression01});
    // Empty parts are left out: "world1", "level2" and "" give ["world1","level2"]. The first part
    // is kept even when empty.
    if (!progression02.empty()) parts.push_back(progression02);
    if (!progression03.empty()) parts.push_back(progression03);
    Append({{"type", "progression"}, {"status", ToString(status)}, {"progression", std::move(parts)}});
}

void LocalDesignAnalytics::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
    // The amount is written as given; the direction is told by "flow" and not by a sign.
    Append({{"type", "resource"},
            {"flow", ToString(flow)},
            {"currency", currency},
            {"amount", amount},
            {"itemType", itemType},
            {"itemId", itemId}});
}

void LocalDesignAnalytics::AddAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement) {
    Append({{"type", "ad"}, {"action", ToString(action)}, {"adType", ToString(type)}, {"network", network}, {"placement", placement}});
}

void LocalDesignAnalytics::AddImpressionEvent(const AdInfo& impression) {
    Append({{"type", "impression"},
            {"adUnitId", impression.adUnitId},
            {"adFormat", impression.adFormat},
            {"network", impression.networkName},
            {"placement", impression.placement},
            {"revenue", impression.revenue}});
}

std::vector<std::string> LocalDesignAnalytics::RecentDesignEventIds() const {
    std::vector<std::string> out;
    // Every "design" record is written with an "id", so at() finds it in each record this class
    // made.
    for (const auto& r : journal_.RecentOfType("design")) out.push_back(r.at("id"));
    return out;
}

void LocalDesignAnalytics::Append(nlohmann::json record) {
    // The dimension is read when the event is added, so a later change does not alter earlier
    // records. While it is empty, the field is absent.
    if (!customDimension01_.empty()) record["custom01"] = customDimension01_;
    journal_.Append(std::move(record));
}

}  // namespace engine
