/*
 * Names the status values and turns configuration text into typed values. Conversions never fail
 * loudly: text that does not fit as a whole gives false or 0. A missing key is different, since
 * GetValue turns the empty result of TryGetValue into an exception.
 */
#include "engine/sdk/RemoteConfigClient.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace engine {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

const char* ToString(FetchStatus status) {
    switch (status) {
        case FetchStatus::NoFetchYet: return "NoFetchYet";
        case FetchStatus::Pending: return "Pending";
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
    }
    return "Unknown";
}

bool ConfigValue::AsBool() const {
    std::string lower = text;
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII text.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

int64_t ConfigValue::AsInt64() const {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "42" gives 42, while "42px", "4.0", an empty text and a
    // number beyond 64 bits give 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

double ConfigValue::AsDouble() const {
    if (text.empty()) return 0.0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // A partial parse is rejected: "1.5" gives 1.5, but "1.5x" stops before the x and gives 0.
    return end == text.c_str() + text.size() ? value : 0.0;
}

ConfigValue RemoteConfigClient::GetValue(const std::string& key) const {
    auto value = TryGetValue(key);
    if (!value) throw std::out_of_range("Remote configuration has no value or default for \"" + key + "\"");
    return *value;
}

}  // namespace engine
