#pragma once
// The guarded layer over the analytics clients of the application (engine::EventAnalyticsClient and
// engine::DesignAnalyticsClient services). Sends never fail toward the caller: a failure is logged.
// Without a client installed nothing is sent.
#include <any>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/sdk/EventAnalyticsClient.h"

namespace Project::Analytics {

// One loosely typed event parameter. Text, 32/64-bit integers, 32/64-bit floating values and flags
// (sent as 0 or 1) are sent; an empty value or any other type is dropped with a warning.
struct Parameter {
    std::string name;
    std::any value;
};

class Analytics {
public:
    // When set, every send is logged. Off for each new application.
    static bool& EnableDebugLog();

    static void LogEvent(const std::string& eventName);
    // An event left with no parameter after dropping the unsupported ones is not sent at all.
    static void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);
    // One typed parameter; a type other than text, integer, floating or flag fails the send, which
    // is logged.
    template <class T>
    static void LogEvent(const std::string& eventName, const std::string& paramName, const T& paramValue) {
        std::string debug = "Event[" + eventName + "] => " + paramName + "=" + DebugText(std::any(paramValue));
        TryRemoteConfigAction([&] { SendOne(eventName, TypedParameter(paramName, paramValue)); }, debug);
    }

    // A design event (a colon-separated path), with or without a value, on the design client.
    static void DesignEvent(const std::string& eventId);
    static void DesignEvent(const std::string& eventId, double value);

    // Runs a send; any failure is caught and logged, never passed on.
    static void TryRemoteConfigAction(const std::function<void()>& action, const std::string& logMessage);

private:
    template <class T>
    static engine::EventParameter TypedParameter(const std::string& name, const T& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, bool>) {
            return {name, static_cast<int64_t>(value ? 1 : 0)};
        } else if constexpr (std::is_integral_v<V> || std::is_floating_point_v<V>) {
            return {name, value};
        } else if constexpr (std::is_convertible_v<const V&, std::string>) {
            return {name, std::string(value)};
        } else {
            throw std::invalid_argument("Unsupported type: " + TypeName(typeid(V)));
        }
    }
    static void SendOne(const std::string& eventName, engine::EventParameter parameter);
    static std::string DebugText(const std::any& value);
    static std::string TypeName(const std::type_info& type);
};

}  // namespace Project::Analytics
