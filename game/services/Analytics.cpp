/*
 * Sends named events to the event and design analytics clients. LogEvent and DesignEvent build a
 * debug text and pass the sending as an action to TryRemoteConfigAction, which catches whatever
 * the action throws. Convert is the one place that decides which parameter types are accepted, and
 * both the sending and the debug text go through it. When a client is not registered, its events
 * are dropped without an error.
 */
#include "game/services/Analytics.h"

#include <charconv>
#include <exception>
#include <optional>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/ecs/ComponentTypeName.h"
#include "engine/log/Log.h"
#include "engine/sdk/DesignAnalyticsClient.h"

namespace Project::Analytics {

namespace {

struct AnalyticsState {
    bool enableDebugLog = false;
};

engine::EventAnalyticsClient* EventClient() {
    return engine::Application::Current().TryGetService<engine::EventAnalyticsClient>();
}

engine::DesignAnalyticsClient* DesignClient() {
    return engine::Application::Current().TryGetService<engine::DesignAnalyticsClient>();
}

std::string NumberText(double value) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string();
}

// The value as the client takes it; empty for a value the services do not accept.
std::optional<engine::EventParameterValue> Convert(const std::any& value) {
    // any_cast on a pointer matches the exact type and gives null otherwise, so nothing is
    // converted implicitly: an int 7 and a true become the integers 7 and 1, while an unsigned 7
    // falls through to the empty result.
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    // A null text pointer becomes an empty string, since a string must not be built from null.
    if (const auto* s = std::any_cast<const char*>(&value)) return *s ? std::string(*s) : std::string();
    if (const auto* s = std::any_cast<std::string_view>(&value)) return std::string(*s);
    if (const auto* i = std::any_cast<int>(&value)) return static_cast<int64_t>(*i);
    if (const auto* i = std::any_cast<long>(&value)) return static_cast<int64_t>(*i);
    if (const auto* i = std::any_cast<long long>(&value)) return static_cast<int64_t>(*i);
    if (const auto* d = std::any_cast<double>(&value)) return *d;
    if (const auto* f = std::any_cast<float>(&value)) return static_cast<double>(*f);
    if (const auto* b = std::any_cast<bool>(&value)) return static_cast<int64_t>(*b ? 1 : 0);
    return std::nullopt;
}

}  // namespace

bool& Analytics::EnableDebugLog() { return engine::Application::Current().GetOrAddService<AnalyticsState>().enableDebugLog; }

void Analytics::LogEvent(const std::string& eventName) {
    TryRemoteConfigAction(
        [&] {
            if (auto* client = EventClient()) client->LogEvent(eventName);
        },
        "Event[" + eventName + "] (no params)");
}

void Analytics::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    if (parameters.empty()) {
        LogEvent(eventName);
        return;
    }
    std::string debug = "Event[" + eventName + "] => ";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) debug += ", ";
        debug += parameters[i].name + "=" + DebugText(parameters[i].value);
    }
    TryRemoteConfigAction(
        [&] {
            std::vector<engine::EventParameter> sent;
            for (const Parameter& p : parameters) {
                if (auto value = Convert(p.value)) {
                    // Created with an empty text only to set the name; the converted value, be it
                    // text, integer or double, replaces it.
                    sent.push_back(engine::EventParameter(p.name, std::string()));
                    sent.back().value = std::move(*value);
                } else {
                    std::string type = p.value.has_value() ? TypeName(p.value.type()) : std::string();
                    engine::Log::Warning("Unsupported parameter type " + type + " for " + p.name);
                }
            }
            // When every parameter was refused, the event is not sent at all, not even without
            // parameters.
            if (sent.empty()) return;
            if (auto* client = EventClient()) client->LogEvent(eventName, sent);
        },
        debug);
}

void Analytics::DesignEvent(const std::string& eventId) {
    TryRemoteConfigAction(
        [&] {
            if (auto* client = DesignClient()) client->AddDesignEvent(eventId);
        },
        "Design[" + eventId + "]");
}

void Analytics::DesignEvent(const std::string& eventId, double value) {
    TryRemoteConfigAction(
        [&] {
            if (auto* client = DesignClient()) client->AddDesignEvent(eventId, value);
        },
        "Design[" + eventId + "] => " + NumberText(value));
}

// Success in the log means only that the action did not throw; it also appears when no client is
// registered. Failures are logged even with debugging off, but then without the message.
void Analytics::TryRemoteConfigAction(const std::function<void()>& action, const std::string& logMessage) {
    bool debug = EnableDebugLog() && !logMessage.empty();
    std::string failure;
    try {
        action();
        if (debug) engine::Log::Info("[Analytics] Success: " + logMessage);
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (debug)
        engine::Log::Error("[Analytics] Error: " + logMessage + "\n" + failure);
    else
        engine::Log::Error("[Analytics] Error:\n" + failure);
}

// Not wrapped in TryRemoteConfigAction, so what the client throws reaches the caller.
void Analytics::SendOne(const std::string& eventName, engine::EventParameter parameter) {
    if (auto* client = EventClient()) client->LogEvent(eventName, std::move(parameter));
}

std::string Analytics::DebugText(const std::any& value) {
    // Tested before Convert, which would turn it into 1 or 0; the log shows True where the service
    // gets 1.
    if (const auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
    auto converted = Convert(value);
    if (!converted) return value.has_value() ? TypeName(value.type()) : std::string();
    if (const auto* s = std::get_if<std::string>(&*converted)) return *s;
    if (const auto* i = std::get_if<int64_t>(&*converted)) return std::to_string(*i);
    // Text and integers are handled above, leaving double as the only type Convert can have
    // produced.
    return NumberText(std::get<double>(*converted));
}

std::string Analytics::TypeName(const std::type_info& type) { return engine::ecs::detail::UnqualifiedTypeName(type); }

}  // namespace Project::Analytics
