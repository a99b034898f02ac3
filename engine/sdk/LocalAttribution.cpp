/*
 * Turns each call into a typed record in the journal, from which the milestone names are read
 * back.
 */
#include "engine/sdk/LocalAttribution.h"

namespace engine {

void LocalAttribution::Initialize(const std::string& appToken) {
    initialized_ = true;
    // Only whether a token was given is recorded, not the token itself.
    journal_.Append({{"type", "init"}, {"hasToken", !appToken.empty()}});
}

void LocalAttribution::TrackEvent(const std::string& name) { journal_.Append({{"type", "event"}, {"name", name}}); }

void LocalAttribution::TrackAdRevenue(const std::string& currency, double amount) {
    journal_.Append({{"type", "adRevenue"}, {"currency", currency}, {"amount", amount}});
}

std::vector<std::string> LocalAttribution::RecentEventNames() const {
    std::vector<std::string> out;
    // Events pushed out of the journal's memory are missing here, though their lines stay in the
    // file.
    for (const auto& r : journal_.RecentOfType("event")) out.push_back(r.at("name"));
    return out;
}

}  // namespace engine
