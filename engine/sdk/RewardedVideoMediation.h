#pragma once
// The ad-mediation service, rewarded videos only: initialise with the SDK key, load, ask whether a
// video is ready, show it, and hear about it through callbacks that arrive on the main thread.
#include <functional>
#include <string>

#include "engine/sdk/AdInfo.h"

namespace engine {

struct AdReward {
    std::string label;
    int amount = 0;
};

struct RewardedVideoCallbacks {
    std::function<void(const AdInfo&)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdError&)> onLoadFailed;
    std::function<void(const AdInfo&)> onDisplayed;
    std::function<void(const AdInfo&, const AdError&)> onDisplayFailed;
    std::function<void(const AdInfo&)> onClicked;
    std::function<void(const AdInfo&)> onHidden;
    std::function<void(const AdInfo&, const AdReward&)> onRewardReceived;
    std::function<void(const AdInfo&)> onRevenuePaid;
};

class RewardedVideoMediation {
public:
    using RevenueListener = std::function<void(const AdInfo&)>;

    virtual ~RewardedVideoMediation() = default;

    // The key comes from the settings and is never logged.
    virtual void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    // Replaces all rewarded-video callbacks; empty ones are skipped.
    virtual void SetRewardedCallbacks(RewardedVideoCallbacks callbacks) = 0;
    // Every paid impression of any format, for revenue reports beside the rewarded callbacks.
    virtual int AddRevenueListener(RevenueListener listener) = 0;
    virtual void RemoveRevenueListener(int id) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    // Showing a video that is not ready reports a display failure.
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) = 0;
};

}  // namespace engine
