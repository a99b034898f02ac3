/*
 * Each call closes the running interval of its kind, reports it to both the design and the event
 * analytics, then opens the next one from the same moment.
 */
#include "game/services/GAPointManager.h"

#include "engine/core/Time.h"
#include "game/services/Analytics.h"

void GAPointManager::Update() { globalTimer += engine::Time::DeltaTime(); }

void GAPointManager::TimerDesignEvent(TimerEventType type, const std::string& pointName) {
    TimerEventData& entry = TimerDesignCacheDic[type];
    if (!entry.IsNull()) {
        // Whole seconds, fraction cut off: points at 100.0 and 173.9 report 73.
        int seconds = static_cast<int>(globalTimer - entry.pointTime);
        std::string kind = std::string("Timer_") + TypeName(type);
        Project::Analytics::Analytics::DesignEvent(kind + ":" + *entry.pointName + ":" + pointName + ":" + std::to_string(seconds));
        Project::Analytics::Analytics::LogEvent(kind, *entry.pointName + "_" + pointName, seconds);
        entry.Reset();
    }
    // Overwritten only after the report above, which still needs the previous name and time.
    entry.pointName = pointName;
    entry.pointTime = globalTimer;
}

const char* GAPointManager::TypeName(TimerEventType type) {
    switch (type) {
        case TimerEventType::Build: return "Build";
        case TimerEventType::Tutorial2: return "Tutorial2";
        case TimerEventType::Star: return "Star";
        case TimerEventType::ExpLevel: return "ExpLevel";
    }
    return "";
}
