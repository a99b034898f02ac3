/*
 * Drives the reset clock and the play-time counters from Update, which does nothing until
 * Initialize has run. Awake reads the saved boundaries, while the counters are read by Initialize
 * or by an earlier resume. CheckTime moves each boundary forward, stores it and then raises its
 * event; CountTime runs twice a frame, once on real and once on game time. PlayerPrefs holds the
 * state between runs, and isTimeInit keeps counters that were not yet read from being written.
 */
#include "game/framework/TimeCheckManager.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/framework/GameClocks.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/TimeCheckDate.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsPointName.h"
#include "game/services/PlayerFacts.h"
#include "game/services/RemoteConfigClient.h"

using Project::Analytics::Analytics;

namespace {

struct TimeCheckTicks {
    // Held by the application rather than by the clock, so the static accessors work, and
    // listeners can be added, before a clock exists.
    TimeCheckEvent second, minute, secondScaled, minuteScaled;
};
TimeCheckTicks& Ticks() { return engine::Application::Current().GetOrAddService<TimeCheckTicks>(); }

engine::LocalDateTime ReadResetTime(const char* key) {
    // With no saved date, the first check after Initialize raises the daily, weekly and monthly
    // resets.
    if (!PlayerPrefs::HasKey(key)) return TimeCheckDate::MinValue();
    std::string text = PlayerPrefs::GetString(key);
    if (auto date = TimeCheckDate::Parse(text)) return *date;
    // Treated as never reset: the boundary fires at the next check, which is what a lost date means.
    engine::Log::Warning(std::string("TimeCheckManager: ") + key + " holds an unreadable date \"" + text + "\" (" +
                         PlayerPrefs::Location() + ")");
    return TimeCheckDate::MinValue();
}

// Fires when the stored boundary is older than this one and now has reached it.
bool Passed(engine::LocalDateTime& last, const engine::LocalDateTime& boundary, const engine::LocalDateTime& now) {
    // With last on the 1st, boundary on the 2nd and now on the 2nd at 08:00, this fires once and
    // last becomes the 2nd. After five days away it also fires once, not five times. If the device
    // date is set back, the boundary is older than last and nothing fires until the calendar moves
    // past last again.
    if (!TimeCheckDate::Less(last, boundary) || TimeCheckDate::Less(now, boundary)) return false;
    last = boundary;
    return true;
}

}  // namespace

TimeCheckManager& TimeCheckManager::Instance() {
    if (TimeCheckManager* clock = MonoSingleton<TimeCheckManager>::Instance()) return *clock;
    return engine::SceneObject::Create("TimeCheckManager").AddComponent<TimeCheckManager>();
}

void TimeCheckManager::Awake() {
    MonoSingleton<TimeCheckManager>::Awake();
    // The base Awake decides which object is the instance; another copy stops here and neither
    // persists itself nor reads the dates.
    if (MonoSingleton<TimeCheckManager>::Instance() != this) return;
    if (!Owner().Parent()) Owner().DontDestroyOnLoad();
    LoadResetTimes();
}

void TimeCheckManager::Update() {
    if (!isInit) return;
    _timeSinceLastCheck += engine::Time::DeltaTime();
    if (_timeSinceLastCheck >= _checkInterval) {
        // Set to zero rather than reduced by the interval, so the overshoot is dropped. As the
        // timer starts at 60, the first Update after Initialize already checks.
        _timeSinceLastCheck = 0;
        CheckTime();
        OnMinuteChange.Invoke();
    }
    // Unscaled time keeps counting while the time scale is 0; the second call, on game time,
    // stands still then.
    CountTime(engine::Time::UnscaledDeltaTime(), timeEplased, AppOpenTimeSeconds, AppOpenTimeMinutes, secendEvent(), minuteEvent(),
              AnalyticsPointName::AccumulatedHeartBeat);
    CountTime(engine::Time::DeltaTime(), timeEplased_Scaled, AppOpenTimeSeconds_Scaled, AppOpenTimeMinutes_Scaled,
              secondScaledEvent(), minuteScaledEvent(), AnalyticsPointName::AccumulatedHeartBeat_Scaled);
    // Written every frame the counters change, so they ride on the frame's commit and a killed
    // process loses at most a second of play time.
    const std::array<int32_t, 4> counters{AppOpenTimeSeconds, AppOpenTimeMinutes, AppOpenTimeSeconds_Scaled,
                                          AppOpenTimeMinutes_Scaled};
    // anyStored_ forces the first write: counters that are all zero would otherwise equal the
    // initial stored_ and be skipped.
    if (!anyStored_ || counters != stored_) StoreAppOpenTime();
}

void TimeCheckManager::OnApplicationPause(bool paused) {
    // Resuming reads back the counters written at the pause. The fractions of a second are not
    // saved and carry on in memory.
    if (paused)
        SaveAppOpenTime();
    else
        LoadAppOpenTime();
}

void TimeCheckManager::OnApplicationQuit() { SaveAppOpenTime(); }

void TimeCheckManager::Initialize() {
    if (isInit) return;
    isInit = true;
    // A resume before this call may already have read the counters.
    if (!isTimeInit) LoadAppOpenTime();
}

std::chrono::seconds TimeCheckManager::GetTimeUntilNextDailyReset() const {
    engine::LocalClock& clock = GameClocks::Local();
    auto now = clock.Now();
    // AddDays gives tomorrow at 00:00, which is turned back into a point in time before
    // subtracting. At 22:30 on an ordinary day the result is 5400 seconds.
    auto next = clock.FromLocal(TimeCheckDate::AddDays(clock.ToLocal(now), 1));
    if (next <= now) return std::chrono::seconds{0};
    return std::chrono::duration_cast<std::chrono::seconds>(next - now);
}

TimeCheckEvent& TimeCheckManager::secendEvent() { return Ticks().second; }
TimeCheckEvent& TimeCheckManager::minuteEvent() { return Ticks().minute; }
TimeCheckEvent& TimeCheckManager::secondScaledEvent() { return Ticks().secondScaled; }
TimeCheckEvent& TimeCheckManager::minuteScaledEvent() { return Ticks().minuteScaled; }

void TimeCheckManager::CheckTime() {
    // One reading serves all three checks, so they agree on the date even when midnight passes
    // while listeners run.
    engine::LocalDateTime now = GameClocks::Local().LocalNow();
    engine::LocalDateTime today = TimeCheckDate::Midnight(now);
    if (Passed(_lastDailyReset, today, now)) {
        // Stored before the event is raised, so a listener that reads the saved boundary finds the
        // new one.
        SaveResetTimes();
        engine::Log::Info("每日刷新！");
        OnDailyReset.Invoke();
    }
    // The weekday number is the distance back to Sunday: Wednesday the 15th has 3 and gives the
    // 12th, while a Sunday gives itself.
    if (Passed(_lastWeeklyReset, TimeCheckDate::AddDays(today, -TimeCheckDate::DayOfWeek(today)), now)) {
        SaveResetTimes();
        engine::Log::Info("每周刷新！");
        OnWeeklyReset.Invoke();
    }
    engine::LocalDateTime firstOfMonth = today;
    firstOfMonth.day = 1;
    // The copy still carries today's weekday and day of the year; Midnight recomputes both for the
    // first.
    if (Passed(_lastMonthlyReset, TimeCheckDate::Midnight(firstOfMonth), now)) {
        SaveResetTimes();
        engine::Log::Info("每月刷新！");
        OnMonthlyReset.Invoke();
    }
}

void TimeCheckManager::CountTime(float dt, float& fraction, int32_t& seconds, int32_t& minutes, TimeCheckEvent& secondTick,
                                 TimeCheckEvent& minuteTick, const char* analyticsName) {
    // Counts at most one second per call. A frame of 3.2 s from zero leaves 2.2, and the following
    // frames work off the rest one second each.
    fraction += dt;
    if (fraction < 1) return;
    // Raised before the counter moves, so listeners still see the old number of seconds.
    secondTick.Invoke();
    seconds += 1;
    fraction -= 1;
    if (seconds < 60) return;
    // Listeners run while seconds is 60 and minutes is not yet raised; only afterwards does 59 s +
    // 1 s become 0 s and one more minute.
    minuteTick.Invoke();
    seconds -= 60;
    // At the cap the seconds go on wrapping and the ticks go on firing, but the minutes stay put.
    if (minutes < kMaxMinutes) minutes += 1;
    std::string star = PlayerFacts::StarText();
    Analytics::DesignEvent(std::string(analyticsName) + ":Star_" + star);
    // The design event above is sent regardless; this one waits for the remote config. Its "Time"
    // is in minutes, whereas SaveAppOpenTime sends total seconds.
    if (SDKTool::RemoteConfigClient::isRemoteConfigReady())
        Analytics::LogEvent(analyticsName, {{"Star", star},
                                            {"Level", PlayerFacts::Level()},
                                            {"ExpLevel", PlayerFacts::ExpLevel()},
                                            {"Time", PlayerFacts::ThreeDigits(minutes)}});
}

void TimeCheckManager::LoadResetTimes() {
    _lastDailyReset = ReadResetTime(LAST_DAILY_RESET_KEY);
    _lastWeeklyReset = ReadResetTime(LAST_WEEKLY_RESET_KEY);
    _lastMonthlyReset = ReadResetTime(LAST_MONTHLY_RESET_KEY);
}

void TimeCheckManager::SaveResetTimes() const {
    // All three are written each time. After the first daily reset of a fresh install, the week
    // and month are stored as 0001-01-01, which still counts as never reset.
    PlayerPrefs::SetString(LAST_DAILY_RESET_KEY, TimeCheckDate::ToText(_lastDailyReset));
    PlayerPrefs::SetString(LAST_WEEKLY_RESET_KEY, TimeCheckDate::ToText(_lastWeeklyReset));
    PlayerPrefs::SetString(LAST_MONTHLY_RESET_KEY, TimeCheckDate::ToText(_lastMonthlyReset));
}

namespace {

// A saved counter outside [0, highest] was not written by the clock: it is kept aside, logged and
// brought within the bound, so counting on from it cannot overflow.
int32_t ReadCounter(const char* key, int32_t highest) {
    const int32_t value = PlayerPrefs::GetInt(key, 0);
    if (value >= 0 && value <= highest) return value;
    // With a highest of 59, a saved 75 becomes 59 and a saved -5 becomes 0.
    const int32_t bounded = std::clamp(value, 0, highest);
    PlayerPrefs::KeepAside(key, std::to_string(value));
    engine::Log::Error("TimeCheckManager: " + std::string(key) + " holds " + std::to_string(value) + ", outside 0 to " +
                       std::to_string(highest) + "; read as " + std::to_string(bounded) + " and kept under " + key +
                       "_Unreadable (" + PlayerPrefs::Location() + ")");
    return bounded;
}

}  // namespace

void TimeCheckManager::LoadAppOpenTime() {
    // CountTime wraps at 60, so 59 is the largest number of seconds it leaves behind.
    AppOpenTimeSeconds = ReadCounter(APP_OPEN_TIME_SECOND, 59);
    AppOpenTimeMinutes = ReadCounter(APP_OPEN_TIME_MINUTE, kMaxMinutes);
    AppOpenTimeSeconds_Scaled = ReadCounter(APP_OPEN_TIME_SECOND_SCALED, 59);
    AppOpenTimeMinutes_Scaled = ReadCounter(APP_OPEN_TIME_MINUTE_SCALED, kMaxMinutes);
    // From here on StoreAppOpenTime may write.
    isTimeInit = true;
}

void TimeCheckManager::StoreAppOpenTime() {
    // Counters not yet read from the store would overwrite the saved play time with zeros.
    if (!isTimeInit) return;
    PlayerPrefs::SetInt(APP_OPEN_TIME_SECOND, AppOpenTimeSeconds);
    PlayerPrefs::SetInt(APP_OPEN_TIME_MINUTE, AppOpenTimeMinutes);
    PlayerPrefs::SetInt(APP_OPEN_TIME_SECOND_SCALED, AppOpenTimeSeconds_Scaled);
    PlayerPrefs::SetInt(APP_OPEN_TIME_MINUTE_SCALED, AppOpenTimeMinutes_Scaled);
    stored_ = {AppOpenTimeSeconds, AppOpenTimeMinutes, AppOpenTimeSeconds_Scaled, AppOpenTimeMinutes_Scaled};
    anyStored_ = true;
}

void TimeCheckManager::SaveAppOpenTime() {
    // The counters are stored first, so neither the analytics calls nor the early return below can
    // keep them from being saved.
    StoreAppOpenTime();
    std::string star = PlayerFacts::StarText();
    Analytics::DesignEvent(std::string(AnalyticsPointName::AccumulatedHeartBeat) + ":Star_" + star);
    Analytics::DesignEvent(std::string(AnalyticsPointName::AccumulatedHeartBeat_Scaled) + ":Star_" + star);
    if (!SDKTool::RemoteConfigClient::IsInitComplete()) return;
    int level = PlayerFacts::Level();
    int expLevel = PlayerFacts::ExpLevel();
    Analytics::LogEvent(AnalyticsPointName::AccumulatedHeartBeat, {{"Level", level},
                                                                   {"Star", star},
                                                                   {"ExpLevel", expLevel},
                                                                   {"Time", GetAppOpenTime()},
                                                                   {"Time_Scaled", GetAppOpenTime_Scaled()}});
    Analytics::LogEvent(AnalyticsPointName::AccumulatedHeartBeat_Scaled, {{"Level", level},
                                                                          {"Star", star},
                                                                          {"ExpLevel", expLevel},
                                                                          {"Time", GetAppOpenTime_Scaled()},
                                                                          {"Time_Scaled", GetAppOpenTime_Scaled()}});
}
