#pragma once
// The day/week/month reset clock and the play-time counters. Once switched on it compares the local
// clock with the last daily, weekly and monthly boundary it has seen, at once and then every 60 s of
// game time, raises a reset for each boundary passed (local midnight, Sunday 00:00, the first of the
// month), then a minute tick. It counts play time in real and in game time, saves the counters when
// the app is paused or quits, and sends the play-time heartbeats.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/device/LocalClock.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/TimeCheckEvent.h"

class TimeCheckManager : public MonoSingleton<TimeCheckManager> {
public:
    static constexpr const char* LAST_DAILY_RESET_KEY = "LastDailyReset";
    static constexpr const char* LAST_WEEKLY_RESET_KEY = "LastWeeklyReset";
    static constexpr const char* LAST_MONTHLY_RESET_KEY = "LastMonthlyReset";
    static constexpr const char* APP_OPEN_TIME_SECOND = "AppOpenTimeSecond";
    static constexpr const char* APP_OPEN_TIME_MINUTE = "AppOpenTimeMinute";
    static constexpr const char* APP_OPEN_TIME_SECOND_SCALED = "AppOpenTimeSecondScaled";
    static constexpr const char* APP_OPEN_TIME_MINUTE_SCALED = "AppOpenTimeMinuteScaled";

    // The clock; created on a new object "TimeCheckManager" when there is none.
    static TimeCheckManager& Instance();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Switches the clock on; the first call reads the play-time counters. Later calls change nothing.
    void Initialize();
    bool IsInit() const { return isInit; }

    // The minutes stop here, so that the play seconds always fit an int.
    static constexpr int32_t kMaxMinutes = (std::numeric_limits<int32_t>::max() - 59) / 60;

    // Play seconds: seconds + 60 × minutes, in real and in game time.
    // Saturates at the largest int rather than overflowing.
    int GetAppOpenTime() const { return PlaySeconds(AppOpenTimeSeconds, AppOpenTimeMinutes); }
    int GetAppOpenTime_Scaled() const { return PlaySeconds(AppOpenTimeSeconds_Scaled, AppOpenTimeMinutes_Scaled); }
    static int PlaySeconds(int32_t seconds, int32_t minutes) {
        const long long total = static_cast<long long>(seconds) + 60LL * minutes;
        return total > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                       : static_cast<int>(std::max(total, 0LL));
    }
    // Until tomorrow's local midnight; zero when that is not ahead.
    std::chrono::seconds GetTimeUntilNextDailyReset() const;

    const engine::LocalDateTime& LastDailyReset() const { return _lastDailyReset; }
    const engine::LocalDateTime& LastWeeklyReset() const { return _lastWeeklyReset; }
    const engine::LocalDateTime& LastMonthlyReset() const { return _lastMonthlyReset; }

    TimeCheckEvent OnDailyReset;
    TimeCheckEvent OnWeeklyReset;
    TimeCheckEvent OnMonthlyReset;
    TimeCheckEvent OnMinuteChange;

    // Per-second and per-minute ticks of the play-time counters, real time and game time.
    static TimeCheckEvent& secendEvent();
    static TimeCheckEvent& minuteEvent();
    static TimeCheckEvent& secondScaledEvent();
    static TimeCheckEvent& minuteScaledEvent();

    int32_t AppOpenTimeSeconds = 0;
    int32_t AppOpenTimeMinutes = 0;
    int32_t AppOpenTimeSeconds_Scaled = 0;
    int32_t AppOpenTimeMinutes_Scaled = 0;
    float timeEplased = 0;
    float timeEplased_Scaled = 0;

private:
    void CheckTime();
    void CountTime(float dt, float& fraction, int32_t& seconds, int32_t& minutes, TimeCheckEvent& secondTick,
                   TimeCheckEvent& minuteTick, const char* analyticsName);
    void LoadResetTimes();
    void SaveResetTimes() const;
    void LoadAppOpenTime();
    void SaveAppOpenTime();
    void StoreAppOpenTime();

    engine::LocalDateTime _lastDailyReset;
    engine::LocalDateTime _lastWeeklyReset;
    engine::LocalDateTime _lastMonthlyReset;
    float _checkInterval = 60;
    float _timeSinceLastCheck = 60;
    bool isInit = false;
    bool isTimeInit = false;
    // The counters as last handed to the store: a frame in which none changed writes nothing.
    std::array<int32_t, 4> stored_{};
    bool anyStored_ = false;
};
