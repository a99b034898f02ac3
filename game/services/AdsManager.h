#pragma once
// The one gateway for rewarded videos. A caller asks with a placement and a source (both only for
// analytics) and learns on the frame after the video closes whether the reward was earned; with no
// video ready, or while another video is being shown, it learns false at once. The manager counts
// earned videos ("TotalRVCount"), reloads failed loads with a growing game-time delay, holds the game
// paused while a video covers it and reports clicks, completions and revenue.
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/sdk/AdInfo.h"
#include "engine/task/Task.h"

namespace engine {
struct AdReward;
}

class AdsManager : public engine::Component {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* kPauseHolder = "RewardedVideo";
    // The names this game reports for the mediation service.
    static constexpr const char* kMediationNetworkName = "RewardedMediation";
    static constexpr const char* kMediationPlatformName = "RewardedMediation";

    void Update() override;

    // Hands the SDK key to the mediation client and asks it to initialise; returns at once. Once the
    // client is up, the rewarded-video notifications are registered, the first video is requested and
    // `onDone` (may be empty) runs.
    void InitAds(std::function<void()> onDone);
    // True when a video is being shown; `callbackFunction` (may be empty) then gets the result on the
    // frame after the video closes. False, with the callback called before returning, when no video
    // is ready or another request is still under way.
    bool TryShowRewardedAd(const std::string& adName, const std::string& adSource, Callback callbackFunction);
    bool IsRewardAdReady() const;
    void LoadRewardedAd();
    void ShowBanner() {}
    void HideBanner() {}

    // Rewarded videos whose reward was earned, over the app's lifetime (preference "TotalRVCount").
    static int TotalRVCount();
    // Stores the count and reports the milestones 1, 3 and every multiple of 5 to attribution.
    static void SetTotalRVCount(int value);

    // A request is under way: from a successful show until its result is delivered.
    bool IsShowing() const { return showing_; }
    int RetryAttempt() const { return retryAttempt_Rewarded; }
    const std::string& AdName() const { return adName; }

    // [SECTION] notifications of the mediation client (main thread)
    void OnRewardedAdLoaded(const engine::AdInfo& info);
    void OnRewardedAdLoadFailed(const std::string& adUnitId, const engine::AdError& error);
    void OnRewardedAdDisplayed(const engine::AdInfo& info);
    void OnRewardedAdDisplayFailed(const engine::AdInfo& info, const engine::AdError& error);
    void OnRewardedAdClicked(const engine::AdInfo& info);
    void OnRewardedAdHidden(const engine::AdInfo& info);
    void OnRewardedAdReceivedReward(const engine::AdInfo& info, const engine::AdReward& reward);
    void OnRewardedAdRevenuePaid(const engine::AdInfo& info);

private:
    using ClickKey = std::pair<std::string, std::string>;

    void RegisterRewardedCallbacks();
    void ReportClick(const std::string& adName, const std::string& adSource);
    void ReportCompletion(bool success, const std::string& placement, const std::string& source);
    void ScheduleReload();
    engine::Task<void> ReloadAfter(double gameSeconds);
    static const std::string& AdUnitId();

    Callback RewardedCallbackFunction;
    std::string adName;
    std::string adSource;
    bool RecieveReward = false;
    bool RewardAdEnded = false;
    bool showing_ = false;
    std::map<ClickKey, std::chrono::system_clock::time_point> lastValidClickTime;
    std::chrono::seconds minimumInterval{5};
    int retryAttempt_Rewarded = 0;
};
