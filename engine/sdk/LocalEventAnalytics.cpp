/*
 * Journals named events with their typed parameters and rebuilds them from the kept records. The
 * collection switch and the user id are journalled too, under types of their own. Turning
 * collection off stops only events, while those two settings are still recorded.
 */
#include "engine/sdk/LocalEventAnalytics.h"

#include "engine/log/Log.h"

namespace engine {

LocalEventAnalytics::LocalEventAnalytics(const std::filesystem::path& saveFolder, size_t memory)
    : journal_(saveFolder, "event_analytics.jsonl", memory) {}

void LocalEventAnalytics::SetCollectionEnabled(bool enabled) {
    collectionEnabled_ = enabled;
    journal_.Append({{"type", "collection"}, {"enabled", enabled}});
}

void LocalEventAnalytics::SetUserId(const std::string& userId) {
    userId_ = userId;
    journal_.Append({{"type", "userId"}, {"userId", userId}});
}

void LocalEventAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    // This comes before the name check, so a nameless event gives no warning while collection is
    // off.
    if (!collectionEnabled_) return;
    if (name.empty()) {
        Log::Warning("Analytics event without a name dropped");
        return;
    }
    // An array of name and value pairs keeps the order given and allows repeated names, which an
    // object would not.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { params.push_back({{"name", p.name}, {"value", v}}); }, p.value);
    journal_.Append({{"type", "event"}, {"name", name}, {"params", std::move(params)}});
}

std::vector<LoggedEvent> LocalEventAnalytics::RecentEvents() const {
    std::vector<LoggedEvent> out;
    for (const auto& record : journal_.RecentOfType("event")) {
        LoggedEvent event{record.at("name"), {}};
        for (const auto& p : record.at("params")) {
            const auto& v = p.at("value");
            std::string name = p.at("name");
            // The JSON type picks the variant's alternative again: 3 comes back as int64_t and 3.0
            // as double.
            if (v.is_string()) event.parameters.emplace_back(name, v.get<std::string>());
            else if (v.is_number_integer()) event.parameters.emplace_back(name, v.get<int64_t>());
            else event.parameters.emplace_back(name, v.get<double>());
        }
        out.push_back(std::move(event));
    }
    return out;
}

}  // namespace engine
