/*
 * Tracks the restaurant being played, opens the world map and further restaurants as progress
 * arrives, and pays cash for time away. Star and level changes lead to CheckToUnlockMap, which
 * tests the table's rules and passes those met to UnlockRestaurant; build completions lead to the
 * map unlock instead. Records live in RestaurantDataModel, while the current restaurant and the
 * map flag are kept in PlayerPrefs.
 */
#include "game/progression/RestaurantManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"

#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/MoneyConfig.h"
#include "game/config/SystemUnlockCondition.h"
#include "game/config/SundryConfig.h"
#include "game/config/cfg/Tables.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/services/PlayerFacts.h"
#include "game/framework/ModelManager.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/StarSystem.h"

namespace RestaurantSystem {

namespace {
// Held as a service of the current application, so the subscriber list belongs to that application
// and not to a global.
struct RestaurantEvents {
    CurrencyAction<Restaurant> restaurantUnlock;
};
}  // namespace

CurrencyAction<Restaurant>& RestaurantManager::OnRestaurantUnlock() {
    return engine::Application::Current().GetOrAddService<RestaurantEvents>().restaurantUnlock;
}

void RestaurantManager::Awake() {
    MonoSingleton<RestaurantManager>::Awake();
    // The current restaurant is needed for the whole run, across level loads.
    if (Instance() == this) Owner().DontDestroyOnLoad();
}

void RestaurantManager::OnEnable() {
    // The flag prevents double registration and tells OnDisable whether there is anything to
    // remove. The switch is read only at this point, so turning it on later takes effect at the
    // next enable.
    if (listening_ || !Config::SundryConfig().NeedWorldMap()) return;
    listening_ = true;
    EventCenter::AddListener<int>("OnBuildComplete", this, &RestaurantManager::OnBuildComplete);
    StarSystem::onStarChanged().Add(this, [this](int amount) { OnStarChanged(amount); });
    StarSystem::onLevelChanged().Add(this, [this] { OnLevelChanged(); });
}

void RestaurantManager::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener<int>("OnBuildComplete", this, &RestaurantManager::OnBuildComplete);
    StarSystem::onStarChanged().Remove(this);
    StarSystem::onLevelChanged().Remove(this);
}

void RestaurantManager::OnBuildComplete(int buildId) {
    if (!Config::SundryConfig().NeedWorldMap() || IsMapUnlock()) return;
    SystemUnlockCondition::UnlockSystem(Config::GamePlayConfig().GlobalGameConfig().worldMapUnlockCondition, buildId,
                                        [this] { UnlockWorldMap(); });
}

void RestaurantManager::CheckToUnlockMap() {
    // Tests the cached value itself, so nothing unlocks until the current restaurant has been read
    // or set.
    if (!current_) return;
    for (auto& row : Config::GameTables().TbLevelBase().DataList()) {
        const auto* config = row->RestaurantConfig.get();
        if (!config || !config->UnlockConfig || config->UnlockConfig->NeedCheckRestaurant != *current_) continue;
        // The lookup creates and saves a missing record even if the rule then fails. The reference
        // is used only within this row, because a later lookup may move the list.
        auto& record = GetRestaurantData(config->RestaurantType);
        if (!record.isUnlock && CheckToUnlockRestaurant(*config->UnlockConfig, record)) UnlockRestaurant(record);
    }
}

bool RestaurantManager::CheckToUnlockRestaurant(const cfg::restaurantSystem::RestaurantUnlockConfig& config,
                                                const struct RestaurantData&) const {
    switch (config.UnlockType) {
        case RestaurantUnlockType::StarCount: return StarSystem::StarCount() >= config.StarCount;
        case RestaurantUnlockType::LevelCount: return StarSystem::CurLevel() >= config.LevelCount;
        case RestaurantUnlockType::Open: return true;
    }
    // An unlock type outside the known ones keeps the restaurant locked.
    return false;
}

void RestaurantManager::OnStarChanged(int) { CheckToUnlockMap(); }

void RestaurantManager::OnLevelChanged() { CheckToUnlockMap(); }

Restaurant RestaurantManager::CurrentRestaurant() {
    if (!current_) current_ = static_cast<Restaurant>(PlayerPrefs::GetInt(CURRENT_RESTAURANT_KEY, 1));
    return *current_;
}

void RestaurantManager::SetCurrentRestaurant(Restaurant restaurant) {
    // The first load of a fresh install also records the restaurant, so the store always holds it.
    if (current_ && *current_ == restaurant && PlayerPrefs::HasKey(CURRENT_RESTAURANT_KEY)) return;
    current_ = restaurant;
    PlayerPrefs::SetInt(CURRENT_RESTAURANT_KEY, static_cast<int>(restaurant));
}

RestaurantDataModel& RestaurantManager::RestaurantData() { return ModelManager::GetModel<RestaurantDataModel>("default"); }

bool RestaurantManager::IsMapUnlock() const { return PlayerPrefs::GetInt(MAP_UNLOCK_KEY, 0) == 1; }

void RestaurantManager::SetMapUnlock(bool unlocked) { PlayerPrefs::SetInt(MAP_UNLOCK_KEY, unlocked ? 1 : 0); }

void RestaurantManager::UnlockWorldMap() {
    // Stored before the event, so listeners that ask IsMapUnlock already get true.
    SetMapUnlock(true);
    EventCenter::Invoke("OnWorldMapUnlock");
}

void RestaurantManager::UnlockRestaurant(struct RestaurantData& record) {
    // A copy, because the event below can leave `record` dangling. The named event is raised only
    // on the first unlock and before the save; OnRestaurantUnlock is raised on each call, after
    // it.
    struct RestaurantData unlocked = record;
    unlocked.isUnlock = true;
    if (!record.isUnlock) {
        record.isUnlock = true;
        EventCenter::Invoke("OnRestaurantUnlock", unlocked.restaurantType);
    }
    // A listener may add records and move the list, so `record` is not touched after the event; what
    // the listener changed in the saved record is kept.
    for (struct RestaurantData& saved : RestaurantData().restaurantDatas)
        if (saved.restaurantType == unlocked.restaurantType) {
            saved.isUnlock = true;
            unlocked = saved;
            break;
        }
    // Should a listener have removed the record, this appends the copy again.
    RestaurantData().SetRestaurantData(unlocked);
    OnRestaurantUnlock().Invoke(unlocked.restaurantType);
}

bool RestaurantManager::NeedWorldMapAndUnlock() const { return Config::SundryConfig().NeedWorldMap() && IsMapUnlock(); }

const cfg::restaurantSystem::RestaurantConfig* RestaurantManager::GetConfig(Restaurant restaurant) {
    for (auto& row : Config::GameTables().TbLevelBase().DataList())
        if (row->RestaurantConfig && row->RestaurantConfig->RestaurantType == restaurant) return row->RestaurantConfig.get();
    return nullptr;
}

double RestaurantManager::GetRestaurantOfflineRewardValue(Restaurant restaurant) {
    const auto* config = GetConfig(restaurant);
    if (!config) return 0;
    // A restaurant without a record gets one claimed now, so its reward starts from about zero
    // time away.
    const auto& record = GetRestaurantData(restaurant);
    int64_t away = TrustedNowSeconds() - record.lastGetRewardTime;
    const auto& boxes = Config::MoneyConfig().cashBoxConfigList;
    // Also protects the next line, where size() - 1 on an empty list would wrap to a huge index.
    if (boxes.empty()) return 0;
    // The star count picks the row, held within the table: with 10 rows, 25 stars use row 9 and a
    // negative count uses row 0.
    size_t row = std::min<size_t>(static_cast<size_t>(std::max(PlayerFacts::StarCount(), 0)), boxes.size() - 1);
    return OfflineRewardAmount(boxes[row].money, config->RestaurantOfflineRate, config->RestaurantMaxOfflineHour, away);
}

void RestaurantManager::GetOfflineReward(Restaurant restaurant, float /*rate*/, bool needRewardCount, double rewardCount) {
    double amount = needRewardCount ? rewardCount : GetRestaurantOfflineRewardValue(restaurant);
    Data::Currency().AddCash(amount, "WorldOfflineReward", RestaurantName(restaurant));
    // Works on a copy. The new claim time is saved before the event, so a listener that recomputes
    // the reward sees the time restarted.
    auto record = GetRestaurantData(restaurant);
    record.lastGetRewardTime = TrustedNowSeconds();
    RestaurantData().SetRestaurantData(record);
    EventCenter::Invoke("OnRestaurantOfflineRewardClaim", restaurant);
}

double OfflineRewardAmount(double cashBoxMoney, float rate, float maxHours, int64_t secondsAway) {
    // Time that runs backwards counts as zero, and time beyond the cap earns nothing more.
    double hours = std::min(static_cast<double>(std::max<int64_t>(secondsAway, 0)) / 3600.0, static_cast<double>(maxHours));
    double value = cashBoxMoney * (static_cast<double>(rate) * hours);
    // Amounts strictly between 50 and 100 are raised to 100; the rest lose their part below a
    // hundred. Money 300 at rate 0.5 for 3 hours is 450 and pays 400, while exactly 50 pays 0.
    if (value > 50 && value < 100) return 100;
    return std::trunc(value / 100.0) * 100.0;
}

}  // namespace RestaurantSystem
