/*
 * Measures how long the player was away and turns it into cash. The leaving moment is kept twice,
 * in PlayerPrefs across runs and in lastOfflineTime for the calculations, so StoreNow or CheckAway
 * must have set the field before TpSeconds, Progress or GetTotalIncome mean anything. Pause and
 * quit write the stamp; resume and Init read it and may open the dialog. Paying out is a separate
 * step through RecieveIncome. Until a build completion unlocks the feature, these paths return
 * early.
 */
#include "game/liveops/OfflineIncomeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/IconConfig.h"
#include "game/config/MoneyConfig.h"
#include "game/config/SundryConfig.h"
#include "game/config/SystemUnlockCondition.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameClocks.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/TimeCheckDate.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIObjectBurst.h"
#include "game/framework/Utilities.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/StarSystem.h"
#include "game/ui/CollectPop.h"
#include "game/ui/CurrencyCell.h"
#include "game/ui/MainPanel.h"
#include "game/ui/OfflineIncomePanel.h"
#include "game/ui/PanelOpening.h"

void OfflineIncomeManager::Awake() {
    MonoSingleton<OfflineIncomeManager>::Awake();
    // Only the registered instance is kept across scene loads; a duplicate stays tied to its
    // scene.
    if (Instance() == this) Owner().DontDestroyOnLoad();
}

void OfflineIncomeManager::Start() {
    // The cold-start check waits for the first level: the dialog needs the HUD and the player.
    LevelLoading* loader = LevelLoading::Instance();
    if (!loader || Instance() != this) return;
    // The listener can outlast this component, so it holds a reference that it tests before use
    // instead of a bare this.
    engine::Ref<OfflineIncomeManager> self(this);
    loadingDoneId_ = loader->AddLoadingDoneListener([self] {
        if (!self) return;
        // The listener removes itself on its first call, so later level loads do not repeat the
        // check. An id of 0 means that nothing is registered.
        if (LevelLoading* loading = LevelLoading::Instance(); loading && self->loadingDoneId_ != 0) {
            loading->RemoveListener(self->loadingDoneId_);
            self->loadingDoneId_ = 0;
        }
        // Called for its side effect: the first hand-out by the hub runs Init.
        Managers::OfflineIncomeManager();
    });
}

void OfflineIncomeManager::OnEnable() {
    // The flag keeps registration and removal paired, so a repeated enable cannot make one build
    // count twice.
    if (listening_) return;
    listening_ = true;
    EventCenter::AddListener<int>("OnBuildComplete", this, &OfflineIncomeManager::OnBuildComplete);
}

void OfflineIncomeManager::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener<int>("OnBuildComplete", this, &OfflineIncomeManager::OnBuildComplete);
}

// Drops the loading listener if the component goes before the first level has finished loading.
void OfflineIncomeManager::OnDestroy() {
    if (loadingDoneId_ == 0) return;
    if (LevelLoading* loader = LevelLoading::Instance()) loader->RemoveListener(loadingDoneId_);
    loadingDoneId_ = 0;
}

// Leaving writes the stamp and coming back measures against it. A resume with no stamp stored
// writes one and opens nothing, as there is no moment to measure from.
void OfflineIncomeManager::OnApplicationPause(bool paused) {
    if (!CanOfflineIncome()) return;
    if (paused) {
        StoreNow();
        return;
    }
    if (!PlayerPrefs::HasKey(OFFLINE_INCOME_KEY)) {
        StoreNow();
        return;
    }
    CheckAway();
}

void OfflineIncomeManager::OnApplicationQuit() {
    if (!CanOfflineIncome()) return;
    StoreNow();
    engine::Log::Info("RecordTime");
}

void OfflineIncomeManager::Init() {
    if (!CanOfflineIncome()) return;
    if (!PlayerPrefs::HasKey(OFFLINE_INCOME_KEY)) {
        StoreNow();
        return;
    }
    CheckAway();
}

bool OfflineIncomeManager::CanOfflineIncome() const { return Config::SundryConfig().NeedOfflineReward() && IsUnlock(); }

bool OfflineIncomeManager::IsUnlock() { return PlayerPrefs::GetInt(UNLOCK_KEY, 0) == 1; }

void OfflineIncomeManager::SetIsUnlock(bool unlocked) { PlayerPrefs::SetInt(UNLOCK_KEY, unlocked ? 1 : 0); }

// Reads the clock on every call, so Progress and GetTotalIncome keep growing while time passes,
// until the cap.
int64_t OfflineIncomeManager::TpSeconds() const {
    return Utilities::CaculateTimeSpan(lastOfflineTime, GameClocks::Local().LocalNow());
}

double OfflineIncomeManager::Progress() const {
    // No earning hours earn nothing, rather than dividing by zero.
    if (maxHour <= 0) return 0;
    // Both sides are in minutes: 5400 seconds away with maxHour 2 is 90 / 120 = 0.75.
    return (static_cast<double>(TpSeconds()) / 60.0) / (static_cast<double>(maxHour) * 60.0);
}

double OfflineIncomeManager::CurrentLevelIncomeEffeciency() const {
    const auto& rows = Config::MoneyConfig().cashBoxConfigList;
    if (rows.empty()) {
        engine::Log::Error("MoneyConfig: cashBoxConfigList is empty; offline income earns nothing");
        return 0;
    }
    // A negative star count uses the first row and a count past the end uses the last.
    const size_t stars = static_cast<size_t>(std::max(StarSystem::StarCount(), 0));
    const size_t index = std::min(stars, rows.size() - 1);
    return rows[index].money * static_cast<double>(Config::SundryConfig().OfflineRewardMoneyCashRate());
}

double OfflineIncomeManager::GetTotalIncome() const {
    // The clamp caps earning at maxHour and turns negative time into none. At 1230 an hour,
    // maxHour 2 and progress 0.75 this gives 1845, which is cut to 1800 below. A rate or progress
    // of 0 still ends as 100.
    const double earned = CurrentLevelIncomeEffeciency() * maxHour * std::clamp(Progress(), 0.0, 1.0);
    // Truncated in 64 bits; a value past its range (or not a number) is held at the range's end.
    const double bounded = std::isfinite(earned) ? std::clamp(earned, -9.0e18, 9.0e18) : 0.0;
    int64_t total = static_cast<int64_t>(bounded);
    total = total / 100 * 100;
    if (total == 0) total = 100;
    return static_cast<double>(total);
}

// The cash is added and saved before any effect starts, so a missing HUD or layer costs only the
// flying bills. The payout and the popup use the same product: 1800 with mul 3 pays and shows
// 5400.
void OfflineIncomeManager::RecieveIncome(double totalIncome, int mul) {
    const double value = totalIncome * mul;
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(value, "Money_Gain", "OfflineIncome");
    wallet.Save();
    if (UIManager* ui = Managers::TryUI()) {
        auto* hud = dynamic_cast<MainPanel*>(ui->MainPanel());
        engine::Canvas* layer = ui->LowerRuntimeElements();
        if (hud && hud->currencyMoneyCell && layer)
            UIObjectBurst::Create(hud->Owner(), hud->currencyMoneyCell->Owner(), layer->Owner(), Config::Icon().moneyIcon)
                .Play();
    }
    CollectPop::Create(CollectPopName::MoneyPop, PanelOpening::PlayerPosition(), "+" + VantoUtility::GetCashFormatString(value));
}

// The flag is stored before the event goes out, so listeners that ask IsUnlock already get true.
// No stamp is written here; the next pause or quit does that.
void OfflineIncomeManager::Unlock() {
    SetIsUnlock(true);
    engine::Log::Info("离线收益已经解锁!");
    EventCenter::Invoke("OnOfflineRewardSystemUnlock");
}

void OfflineIncomeManager::OnBuildComplete(int buildId) {
    // Once unlocked, later builds stop here, so the unlock event is not raised again from this
    // path.
    if (!Config::SundryConfig().NeedOfflineReward() || IsUnlock()) return;
    SystemUnlockCondition::UnlockSystem(Config::GamePlayConfig().GlobalGameConfig().offlineRewardUnlockCondition, buildId,
                                        [this] { Unlock(); });
}

void OfflineIncomeManager::StoreNow() {
    // The stamp never goes back. A run on a clock set back would otherwise store that earlier moment,
    // and the next run on the true clock would count the difference as time away: time away counts
    // only forward from the latest moment the game has seen.
    engine::LocalDateTime now = GameClocks::Local().LocalNow();
    // With 12:00 stored and the clock at 11:00, 12:00 is kept. Text that does not parse is ignored
    // and overwritten with the current time, which is how CheckAway replaces a damaged stamp.
    if (const auto stored = TimeCheckDate::Parse(PlayerPrefs::GetString(OFFLINE_INCOME_KEY));
        stored && TimeCheckDate::Less(now, *stored))
        now = *stored;
    lastOfflineTime = now;
    PlayerPrefs::SetString(OFFLINE_INCOME_KEY, TimeCheckDate::ToText(lastOfflineTime));
}

// Loads the stamp into lastOfflineTime and decides on the dialog. A readable stamp is left as
// stored; only the field is adjusted when it lies ahead of the clock, so the later moment still
// holds for StoreNow.
void OfflineIncomeManager::CheckAway() {
    const std::string text = PlayerPrefs::GetString(OFFLINE_INCOME_KEY);
    const auto stamp = TimeCheckDate::Parse(text);
    if (!stamp) {
        // Only this manager writes the key; a damaged stamp counts as no time away and is replaced.
        engine::Log::Warning("OfflineIncome: unreadable leaving moment '" + text + "'; counting from now");
        StoreNow();
        return;
    }
    lastOfflineTime = *stamp;
    // A stamp ahead of the clock (the device clock was set back) counts as no time away.
    if (TpSeconds() < 0) lastOfflineTime = GameClocks::Local().LocalNow();
    // The limit itself does not count: with minPopTime 1, exactly 60 seconds opens nothing and 61
    // seconds opens the dialog.
    if (static_cast<double>(TpSeconds()) / 60.0 <= minPopTime) return;
    if (UIManager* ui = Managers::TryUI()) ui->OpenUI<OfflineIncomePanel>();
}
