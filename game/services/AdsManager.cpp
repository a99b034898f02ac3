/*
 * Runs one rewarded video at a time as a small state machine. TryShowRewardedAd stores a wrapped
 * callback and raises showing_; the mediation notifications then mark the reward and the close,
 * and Update hands over the result and clears the state. A failed display skips Update and answers
 * false directly. Loading runs beside this: a closed or undisplayed video requests the next one,
 * and a failed load schedules a retry through a routine.
 */
#include "game/services/AdsManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/sdk/RewardedVideoMediation.h"
#include "engine/task/Routines.h"
#include "game/framework/GameClocks.h"
#include "game/framework/GamePause.h"
#include "game/framework/PlayerPrefs.h"
#include "game/services/PlayerFacts.h"
#include "game/services/SdkClients.h"

namespace {

constexpr const char* kTotalRVCountKey = "TotalRVCount";

// The shortest text that reads back as the same double, as the revenue reports
// expect.
std::string DoubleText(double value) {
    char text[32];
    // The shortest form of a double takes at most 24 characters, so 32 always suffice and the
    // error code needs no test.
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

// Waiting for the next Update instead of answering in the hidden notification lets a reward
// notification that arrives just after the close still count, as long as it comes before this
// runs.
void AdsManager::Update() {
    if (!RewardAdEnded) return;
    // Both values move to locals first, because the callback may start another video and overwrite
    // the members.
    bool reward = RecieveReward;
    Callback callback = std::move(RewardedCallbackFunction);
    // Cleared before the call, so a callback may ask for the next video at once.
    RewardedCallbackFunction = nullptr;
    RecieveReward = false;
    RewardAdEnded = false;
    showing_ = false;
    if (callback) callback(reward);
}

void AdsManager::InitAds(std::function<void()> onDone) {
    SdkClients& clients = SdkClients::Current();
    SdkClients::Mediation().Initialize(clients.keys.mediationSdkKey,
                                       [self = engine::Ref<AdsManager>(this), onDone = std::move(onDone)] {
                                           // If the manager is gone by the time the client is up,
                                           // registration and loading are skipped, but onDone
                                           // still runs.
                                           if (AdsManager* ads = self.Get()) {
                                               ads->RegisterRewardedCallbacks();
                                               ads->LoadRewardedAd();
                                           }
                                           if (onDone) onDone();
                                       });
}

bool AdsManager::TryShowRewardedAd(const std::string& name, const std::string& source, Callback callbackFunction) {
    // Comes before both refusals, so a click counts even when no video can be shown.
    ReportClick(name, source);
    if (showing_) {
        engine::Log::Warning("A rewarded video is already under way; the request for " + name + " is refused");
        // Only the new request is answered; the stored callback and flags belong to the video
        // under way and stay untouched.
        if (callbackFunction) callbackFunction(false);
        return false;
    }
    engine::RewardedVideoMediation& mediation = SdkClients::Mediation();
    if (!mediation.IsRewardedAdReady(AdUnitId())) {
        engine::Log::Error("请求RV广告失败,重新加载广告");
        // A missing video is treated like a failed load: it raises the retry count and schedules a
        // reload, so no separate path is needed.
        OnRewardedAdLoadFailed(AdUnitId(), engine::AdError{});
        if (callbackFunction) callbackFunction(false);
        adName.clear();
        adSource.clear();
        return false;
    }
    // The caller's callback runs first and the completion report second. Name and source are
    // copied into the wrapper because that callback may request another video, which replaces
    // adName and adSource.
    RewardedCallbackFunction = [self = engine::Ref<AdsManager>(this), callbackFunction = std::move(callbackFunction), name,
                                source](bool success) {
        if (callbackFunction) callbackFunction(success);
        if (AdsManager* ads = self.Get()) ads->ReportCompletion(success, name, source);
    };
    // These flags are set before the show call: if the client reported a display failure from
    // within it, that handler would clear showing_, and raising it afterwards would block later
    // requests.
    RecieveReward = false;
    RewardAdEnded = false;
    showing_ = true;
    mediation.ShowRewardedAd(AdUnitId());
    adName = name;
    adSource = source;
    return true;
}

bool AdsManager::IsRewardAdReady() const { return SdkClients::Mediation().IsRewardedAdReady(AdUnitId()); }

void AdsManager::LoadRewardedAd() { SdkClients::Mediation().LoadRewardedAd(AdUnitId()); }

int AdsManager::TotalRVCount() { return PlayerPrefs::GetInt(kTotalRVCountKey, 0); }

void AdsManager::SetTotalRVCount(int value) {
    PlayerPrefs::SetInt(kTotalRVCountKey, value);
    engine::AttributionClient& attribution = SdkClients::Attribution();
    // Counts 1, 3, 5, 10 and 15 are reported, while 2 and 4 are not. The test for value > 0
    // matters because 0 % 5 is 0 too, so setting the count to 0 sends nothing.
    if (value == 1)
        attribution.TrackEvent("RV_COUNT_1");
    else if (value == 3)
        attribution.TrackEvent("RV_COUNT_3");
    else if (value > 0 && value % 5 == 0)
        attribution.TrackEvent("RV_COUNT_" + std::to_string(value));
}

// [SECTION] notifications of the mediation client

void AdsManager::OnRewardedAdLoaded(const engine::AdInfo&) { retryAttempt_Rewarded = 0; }

void AdsManager::OnRewardedAdLoadFailed(const std::string&, const engine::AdError&) {
    ++retryAttempt_Rewarded;
    ScheduleReload();
}

void AdsManager::OnRewardedAdDisplayed(const engine::AdInfo&) {
    GamePause::Hold(kPauseHolder);
    SdkClients::DesignAnalytics().AddAdEvent(engine::AdAction::Show, engine::AdType::RewardedVideo, kMediationNetworkName,
                                             adName);
    // The part after "_level" is the star text, not the game level.
    SdkClients::DesignAnalytics().AddDesignEvent(adName + "_level" + PlayerFacts::StarText());
}

// Settles the request here instead of through Update: the callback is taken out and the flags are
// cleared before it is called, so Update finds nothing left to deliver and the callback can ask
// for a new video.
void AdsManager::OnRewardedAdDisplayFailed(const engine::AdInfo&, const engine::AdError&) {
    SdkClients::Mediation().LoadRewardedAd(AdUnitId());
    SdkClients::DesignAnalytics().AddAdEvent(engine::AdAction::FailedShow, engine::AdType::RewardedVideo, kMediationNetworkName,
                                             adName);
    Callback callback = std::move(RewardedCallbackFunction);
    RewardedCallbackFunction = nullptr;
    RecieveReward = false;
    RewardAdEnded = false;
    showing_ = false;
    if (callback) callback(false);
    GamePause::Release(kPauseHolder);
}

void AdsManager::OnRewardedAdClicked(const engine::AdInfo&) {}

void AdsManager::OnRewardedAdHidden(const engine::AdInfo&) {
    GamePause::Release(kPauseHolder);
    // Only marks the close; Update delivers the result. The next video is requested right away,
    // while showing_ still refuses new requests until that delivery.
    RewardAdEnded = true;
    LoadRewardedAd();
}

void AdsManager::OnRewardedAdReceivedReward(const engine::AdInfo&, const engine::AdReward&) {
    RecieveReward = true;
    SdkClients::DesignAnalytics().AddAdEvent(engine::AdAction::RewardReceived, engine::AdType::RewardedVideo,
                                             kMediationNetworkName, adName);
    // Raised before the result is delivered, so the completion report, which runs from Update,
    // already includes this video: a stored 4 becomes 5, is reported as 5 and reaches the
    // attribution milestone.
    SetTotalRVCount(TotalRVCount() + 1);
    SdkClients::EventAnalytics().LogEvent(
        "RV_TotalCount",
        std::vector<engine::EventParameter>{{"RV_TotalCount", TotalRVCount()}, {"Time", PlayerFacts::AppOpenTimeScaled()}});
}

void AdsManager::OnRewardedAdRevenuePaid(const engine::AdInfo& info) {
    SdkClients::EventAnalytics().LogEvent("ad_impression",
                                          std::vector<engine::EventParameter>{{"ad_platform", kMediationPlatformName},
                                                                              {"ad_source", info.networkName},
                                                                              {"ad_unit_name", info.adUnitId},
                                                                              {"ad_format", info.adFormat},
                                                                              {"value", info.revenue},
                                                                              {"currency", "USD"}});
    SdkClients::Attribution().TrackAdRevenue("USD", info.revenue);

    std::string star = PlayerFacts::StarText();
    int count = TotalRVCount();
    SdkClients::DesignAnalytics().AddDesignEvent("RV_PaidComplete:Star_" + star + ":RV_TotalCount_" + std::to_string(count) +
                                                 ":value_" + DoubleText(info.revenue));
    SdkClients::EventAnalytics().LogEvent("RV_PaidComplete",
                                          std::vector<engine::EventParameter>{{"Level", PlayerFacts::Level()},
                                                                              {"Star", star},
                                                                              {"ExpLevel", PlayerFacts::ExpLevel()},
                                                                              {"RV_TotalCount", count},
                                                                              {"value", info.revenue}});
}

// [SECTION] helpers

void AdsManager::RegisterRewardedCallbacks() {
    // The client keeps these handlers, so each one holds a reference and checks it; after the
    // manager is gone a notification does nothing.
    engine::Ref<AdsManager> self(this);
    engine::RewardedVideoCallbacks callbacks;
    callbacks.onLoaded = [self](const engine::AdInfo& info) {
        if (AdsManager* ads = self.Get()) ads->OnRewardedAdLoaded(info);
    };
    callbacks.onLoadFailed = [self](const std::string& unit, const engine::AdError& error) {
        if (AdsManager* ads = self.Get()) ads->OnRewardedAdLoadFailed(unit, error);
    };
    callbacks.onClicked = [self](const engine::AdInfo& info) {
        if (AdsManager* ads = self.Get()) ads->OnRewardedAdClicked(info);
    };
    callbacks.onHidden = [self](const engine::AdInfo& info) {
        if (AdsManager* ads = self.Get()) ads->OnRewardedAdHidden(info);
    };
    callbacks.onDisplayed = [self](const engine::AdInfo& info) {
        if (AdsManager* ads = self.Get()) ads->OnRewardedAdDisplayed(info);
    };
    callbacks.onDisplayFailed = [self](const engine::AdInfo& info, const engine::AdError& error) {
        if (AdsManager* ads = self.Get()) ads->OnRewardedAdDisplayFailed(info, error);
    };
    callbacks.onRewardReceived = [self](const engine::AdInfo& info, const engine::AdReward& reward) {
        if (AdsManager* ads = self.Get()) ads->OnRewardedAdReceivedReward(info, reward);
    };
    callbacks.onRevenuePaid = [self](const engine::AdInfo& info) {
        if (AdsManager* ads = self.Get()) ads->OnRewardedAdRevenuePaid(info);
    };
    SdkClients::Mediation().SetRewardedCallbacks(std::move(callbacks));
}

// Drops repeats of the same placement and source within minimumInterval. Only reported clicks
// store their time, so clicks at 0, 3 and 6 seconds give two reports: the one at 3 is dropped and
// does not extend the wait, and the one at 6 is measured from 0.
void AdsManager::ReportClick(const std::string& name, const std::string& source) {
    auto now = GameClocks::Local().Now();
    ClickKey key{name, source};
    if (auto it = lastValidClickTime.find(key); it != lastValidClickTime.end() && now - it->second < minimumInterval) return;
    lastValidClickTime[key] = now;
    SdkClients::EventAnalytics().LogEvent("RV_Click", std::vector<engine::EventParameter>{{"Level", PlayerFacts::Level()},
                                                                                          {"Star", PlayerFacts::StarText()},
                                                                                          {"ExpLevel", PlayerFacts::ExpLevel()},
                                                                                          {"RV_Placement", name},
                                                                                          {"RV_TotalCount", TotalRVCount()},
                                                                                          {"AdSource", source}});
}

void AdsManager::ReportCompletion(bool success, const std::string& placement, const std::string& source) {
    if (!success) return;
    SdkClients::DesignAnalytics().SetCustomDimension01("RV_Complete");
    std::string star = PlayerFacts::StarText();
    int count = TotalRVCount();
    SdkClients::DesignAnalytics().AddDesignEvent("RV_Complete:Star_" + star + ":RV_Placement" + placement + ":RV_TotalCount_" +
                                                 std::to_string(count) + ":AdSource_" + source);
    SdkClients::EventAnalytics().LogEvent("RV_Complete",
                                          std::vector<engine::EventParameter>{{"Level", PlayerFacts::Level()},
                                                                              {"Star", star},
                                                                              {"ExpLevel", PlayerFacts::ExpLevel()},
                                                                              {"RV_Placement", placement},
                                                                              {"RV_TotalCount", count},
                                                                              {"AdSource", source}});
}

void AdsManager::ScheduleReload() {
    // The delay doubles with each failure, 2, 4, 8 and so on, up to 64 seconds from the sixth on;
    // a successful load sets the count back to 0. The cap also keeps the shift within the range of
    // int.
    double delay = static_cast<double>(1 << std::min(6, retryAttempt_Rewarded));
    engine::StartRoutine(*this, ReloadAfter(delay));
}

// Waits once and loads once; if that load fails too, its notification schedules the next wait, so
// no loop is needed here.
engine::Task<void> AdsManager::ReloadAfter(double gameSeconds) {
    co_await engine::WaitSeconds(gameSeconds);
    LoadRewardedAd();
}

const std::string& AdsManager::AdUnitId() { return SdkClients::Current().keys.rewardedAdUnitId; }
