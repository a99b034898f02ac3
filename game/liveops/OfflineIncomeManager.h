#pragma once
// Offline income: while the player is away the current restaurant earns cash at an hourly rate (the
// level's cash-box row at the star count, times the tuning rate), for at most `maxHour` hours. The
// leaving moment is stamped at every pause and quit, never earlier than the stamp before; a resume,
// or the first hand-out by the service hub, measures the time away on the device's local clock and
// opens the offline-income dialog when it is longer than `minPopTime` minutes. Locked until the
// system unlock rule opens it on a build completion; nothing is stamped or shown before.
//
// The object stands in the first scene and lives for the app's life; the hub's first hand-out comes
// once the first level has loaded, so the dialog opens over a level with a player and a HUD.
#include <cstdint>
#include <string>

#include "engine/data/Reflection.h"
#include "engine/device/LocalClock.h"
#include "game/framework/MonoSingleton.h"

class OfflineIncomeManager : public MonoSingleton<OfflineIncomeManager> {
public:
    static constexpr const char* OFFLINE_INCOME_KEY = "OfflineIncome";
    static constexpr const char* UNLOCK_KEY = "OfflineIncomeUnlock";

    engine::LocalDateTime lastOfflineTime;
    float minPopTime = 1;  // minutes away before the dialog opens
    int maxHour = 2;       // hours of earning at most

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The hub's first hand-out: stamps now when nothing is stored, else measures the time away.
    void Init();

    // The tuning switch is on and the feature is unlocked.
    bool CanOfflineIncome() const;
    static bool IsUnlock();
    static void SetIsUnlock(bool unlocked);
    // Seconds from lastOfflineTime to now (negative when the stamp lies ahead of the clock).
    int64_t TpSeconds() const;
    // The time away as a share of the earning hours (not clamped).
    double Progress() const;
    // Cash per hour away.
    double CurrentLevelIncomeEffeciency() const;
    // The rate over the capped time away, truncated to hundreds; never below 100.
    double GetTotalIncome() const;
    // Pays totalIncome x mul, saves the wallet, flies bills to the HUD's cash cell and pops the gain.
    void RecieveIncome(double totalIncome, int mul);

    void Unlock();
    void OnBuildComplete(int buildId);

    static void Reflect(engine::Fields<OfflineIncomeManager>& f) {
        f.Field("minPopTime", &OfflineIncomeManager::minPopTime).Field("maxHour", &OfflineIncomeManager::maxHour);
    }

private:
    // Stamps now, or keeps the stored stamp when it lies later (the clock was set back).
    void StoreNow();
    // Reads the stamp (clamped to now) and opens the dialog when away long enough.
    void CheckAway();

    int loadingDoneId_ = 0;
    bool listening_ = false;
};
