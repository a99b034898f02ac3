#pragma once
// The event-analytics service: named events with typed parameters (text, 64-bit integer, 64-bit
// floating), a user id, and a collection switch.
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using EventParameterValue = std::variant<std::string, int64_t, double>;

struct EventParameter {
    std::string name;
    EventParameterValue value;

    EventParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    EventParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)  // the game decides how a flag is sent
    EventParameter(std::string n, T v) : name(std::move(n)), value(static_cast<int64_t>(v)) {}
    template <std::floating_point T>
    EventParameter(std::string n, T v) : name(std::move(n)), value(static_cast<double>(v)) {}

    friend bool operator==(const EventParameter&, const EventParameter&) = default;
};

struct LoggedEvent {
    std::string name;
    std::vector<EventParameter> parameters;
};

class EventAnalyticsClient {
public:
    virtual ~EventAnalyticsClient() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // Parameters are sent in the given order.
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;

    void LogEvent(const std::string& name) { LogEvent(name, std::vector<EventParameter>{}); }
    void LogEvent(const std::string& name, EventParameter parameter) {
        LogEvent(name, std::vector<EventParameter>{std::move(parameter)});
    }
};

}  // namespace engine
