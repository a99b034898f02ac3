/*
 * Stateless helpers that turn amounts and seconds into text, measure spans between dates and place
 * points on a canvas. Money text and delays are passed on to VantoUtility. The span methods differ
 * in what they read: the full date and time, the day of the year and hour, or the time of day
 * alone.
 */
#include "game/framework/Utilities.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/VantoUtility.h"

namespace {

// Days since 1970-01-01 times 86400 plus the time of day: 1970-01-02 01:00:00 gives 90000. No time
// zone or daylight saving shift is applied. The cast precedes the multiplication because a date in
// year 1 lies some 62 billion seconds before the epoch.
int64_t SecondsSinceEpoch(const engine::LocalDateTime& d) {
    using namespace std::chrono;
    sys_days date = year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)};
    return static_cast<int64_t>(date.time_since_epoch().count()) * 86400 + d.hour * 3600 + d.minute * 60 + d.second;
}

// The scene camera's screen point as the UI camera sees the canvas.
class UiCameraAdapter final : public engine::ICanvasCamera {
public:
    explicit UiCameraAdapter(const engine::Camera& camera) : camera_(camera) {}
    engine::Vec3 WorldToScreenPoint(engine::Vec3 world) const override { return camera_.WorldToScreenPoint(world); }
    engine::Vec3 ScreenToWorldPoint(engine::Vec3 screen) const override { return camera_.ScreenToWorldPoint(screen); }

private:
    // Held by reference, so the adapter must not outlive the camera.
    const engine::Camera& camera_;
};

}  // namespace

std::string Utilities::GetMoneyFormatString(double amount) { return VantoUtility::FormatAmount(amount, TabUnits); }

std::string Utilities::GetMoneyFormatString(int32_t count) { return GetMoneyFormatString(static_cast<double>(count < 0 ? 0 : count)); }

std::string Utilities::GetTimerFormatString(int seconds) {
    char text[48];
    // 90000 seconds give "25:00:00".
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

std::string Utilities::GetTimeFormatString_Min(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

int64_t Utilities::CaculateTimeSpan(const engine::LocalDateTime& pre, const engine::LocalDateTime& now) {
    return SecondsSinceEpoch(now) - SecondsSinceEpoch(pre);
}

int Utilities::CaculateTimeSpan(const engine::LocalDateTime& dateTime) {
    return dateTime.hour * 3600 + dateTime.minute * 60 + dateTime.second;
}

int Utilities::CaculateHourSpan(const engine::LocalDateTime& pre, const engine::LocalDateTime& now) {
    // Minutes are not read: 10:59 to 11:00 counts as 1. From 23:00 to 01:00 the next day it is 24
    // - 22 = 2.
    return (DayOfYear(now) - DayOfYear(pre)) * 24 + (now.hour - pre.hour);
}

int Utilities::CaculateTimeSpanInOneDay(const engine::LocalDateTime& pre, const engine::LocalDateTime& now) {
    // 23:59:50 and 00:00:10 give 86380, whichever comes first.
    return std::abs((now.hour - pre.hour) * 3600 + (now.minute - pre.minute) * 60 + (now.second - pre.second));
}

bool Utilities::isOneDay(const engine::LocalDateTime& d1, const engine::LocalDateTime& d2) {
    return d1.year == d2.year && d1.month == d2.month && d1.day == d2.day;
}

// Levels 1 to 4 give 1, 3, 6 and 9.
int Utilities::GetLevelMultiplier(int level) { return level == 1 ? 1 : 3 * (level - 1); }

engine::Task<void> Utilities::DelayCoroutine(float timer, std::function<void()> onDone) {
    return VantoUtility::DelayCall(timer, std::move(onDone));
}

// Goes from world to screen through the scene camera, then to rt's local plane through the UI
// camera. The last step transforms back, so the result is in world space, unlike
// VantoUtility::WorldToCanvasPosition, which returns local coordinates.
engine::Vec3 Utilities::WorldToCanvasPosition(engine::Vec3 worldPosition, const engine::Camera& sceneCamera,
                                              const engine::Camera& uiCamera, engine::RectTransform& rt) {
    engine::Vec3 screen = sceneCamera.WorldToScreenPoint(worldPosition);
    UiCameraAdapter ui(uiCamera);
    engine::Vec2 local;
    if (!rt.ScreenPointToLocalPoint({screen.x, screen.y}, &ui, local)) return {};
    return rt.GetTransform().TransformPoint({local.x, local.y, 0});
}

engine::Vec3 Utilities::ViewportToCanvasPosition(engine::Canvas& canvas, engine::Vec3 viewportPosition) {
    auto* rect = canvas.TryGetComponent<engine::RectTransform>();
    if (!rect) return {};
    engine::UIRect r = rect->SyncLayout();
    // Measured from the canvas centre: viewport x 0.75 on a width of 1000 gives 250.
    return {(viewportPosition.x - 0.5f) * r.width, (viewportPosition.y - 0.5f) * r.height, 0};
}

int Utilities::DayOfYear(const engine::LocalDateTime& date) {
    using namespace std::chrono;
    // The variable hides std::chrono::day from its own initialiser on, hence the qualified name
    // here and below.
    sys_days day = year{date.year} / month{static_cast<unsigned>(date.month)} / std::chrono::day{static_cast<unsigned>(date.day)};
    sys_days first = year{date.year} / January / std::chrono::day{1};
    // The + 1 makes January 1 day 1; March 1 is day 60, or 61 in a leap year.
    return static_cast<int>((day - first).count()) + 1;
}
