/*
 * Passes each log line to the attached sinks, which sit in one process-wide list behind one mutex.
 * Writing holds that mutex only to copy the list, so a slow sink does not block others from
 * attaching or detaching.
 */
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enum.
    return "info";
}

std::mutex& Log::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::shared_ptr<LogSink>>& Log::Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}

void Log::Write(LogLevel level, std::string_view text) {
    // Copy the list so a sink may detach itself while writing.
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(Mutex());
        sinks = Sinks();
    }
    // The copied shared pointers keep a sink alive through this loop, even one removed meanwhile.
    for (auto& sink : sinks) sink->Write(level, text);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(Mutex());
    Sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(Mutex());
    auto& sinks = Sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::ClearSinks() {
    std::lock_guard lock(Mutex());
    Sinks().clear();
}

}  // namespace engine
