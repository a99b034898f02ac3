#pragma once
// The second set of helpers: money text with the suffixes K, M and B only, timer text and the date
// arithmetic of the free-gem timer and the restaurants' offline rewards. Dates are local calendar
// date-times in whole seconds (dayOfWeek and dayOfYear are not read).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/device/LocalClock.h"
#include "engine/task/Task.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

class Utilities {
public:
    static constexpr std::array<const char*, 3> TabUnits{"K", "M", "B"};

    // VantoUtility's money rule with this table; past "B" the value grows in front of it ("2000B").
    static std::string GetMoneyFormatString(double amount);
    // A negative count shows as 0.
    static std::string GetMoneyFormatString(int32_t count);

    // "hh:mm:ss", the hours not wrapped at 24.
    static std::string GetTimerFormatString(int seconds);
    // "mm:ss", the minutes not wrapped at 60.
    static std::string GetTimeFormatString_Min(int seconds);

    // Seconds from pre to now; negative when now lies before pre. 64-bit: a span from a date never
    // set (year 1) to today does not fit 32 bits.
    static int64_t CaculateTimeSpan(const engine::LocalDateTime& pre, const engine::LocalDateTime& now);
    // Seconds since that date's midnight.
    static int CaculateTimeSpan(const engine::LocalDateTime& dateTime);
    // Whole hours between two dates of one year, by day of the year and hour.
    static int CaculateHourSpan(const engine::LocalDateTime& pre, const engine::LocalDateTime& now);
    // The absolute difference of the two times of day, in seconds; the dates are ignored.
    static int CaculateTimeSpanInOneDay(const engine::LocalDateTime& pre, const engine::LocalDateTime& now);
    static bool isOneDay(const engine::LocalDateTime& d1, const engine::LocalDateTime& d2);
    // 1 for level 1, else 3 × (level − 1).
    static int GetLevelMultiplier(int level);

    // Waits `timer` seconds of game time, then runs onDone; started by the caller on its component.
    static engine::Task<void> DelayCoroutine(float timer, std::function<void()> onDone);

    // The world point on rt's plane under the screen point of worldPosition, seen through uiCamera;
    // the zero vector when there is none.
    static engine::Vec3 WorldToCanvasPosition(engine::Vec3 worldPosition, const engine::Camera& sceneCamera,
                                              const engine::Camera& uiCamera, engine::RectTransform& rt);
    static engine::Vec3 ViewportToCanvasPosition(engine::Canvas& canvas, engine::Vec3 viewportPosition);

    // Day of the year (1 .. 366) of a calendar date.
    static int DayOfYear(const engine::LocalDateTime& date);
};
