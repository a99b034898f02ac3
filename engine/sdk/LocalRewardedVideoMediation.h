#pragma once
// Rewarded videos without a network. A load succeeds after the load delay when fill is on; a shown
// video "plays" for the show duration in real seconds (advanced by Update), then reports the reward
// (when granted) and the close. Displayed and revenue-paid are reported when the video starts.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/sdk/RewardedVideoMediation.h"

namespace engine {

class LocalRewardedVideoMediation final : public RewardedVideoMediation {
public:
    static constexpr int kErrorNotInitialized = -1;
    static constexpr int kErrorNoFill = 204;
    static constexpr int kErrorNotReady = -24;
    static constexpr int kErrorAlreadyShowing = -23;
    static constexpr int kErrorDisplayFailed = -5;

    explicit LocalRewardedVideoMediation(MainThreadQueue& queue);

    void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void SetRewardedCallbacks(RewardedVideoCallbacks callbacks) override;
    int AddRevenueListener(RevenueListener listener) override;
    void RemoveRevenueListener(int id) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {}) override;

    // Advances loads and the video being shown by realDt seconds of real time.
    void Update(double realDt);

    void SetFill(bool fill) { fill_ = fill; }
    void SetLoadDelay(double realSeconds) { loadDelay_ = realSeconds; }
    void SetShowFails(bool fails) { showFails_ = fails; }
    void SetShowDuration(double realSeconds) { showDuration_ = realSeconds; }
    // Off: the player closes the video before the reward.
    void SetGrantsReward(bool grants) { grantsReward_ = grants; }
    void SetRevenue(double usd) { revenue_ = usd; }
    void SetNetworkName(std::string name) { networkName_ = std::move(name); }
    // The player taps the video being shown.
    void Click();

    bool IsShowing() const { return showing_.has_value(); }
    int LoadRequests() const { return loadRequests_; }
    // Placements of the show requests, in order.
    const std::vector<std::string>& ShowRequests() const { return showRequests_; }

private:
    enum class UnitState { Idle, Loading, Ready };
    struct Unit {
        UnitState state = UnitState::Idle;
        double remaining = 0.0;
    };
    struct Showing {
        AdInfo info;
        double remaining = 0.0;
    };
    // Shared with posted work, so callbacks set later are the ones used and a destroyed client
    // reports nothing.
    struct Hooks {
        RewardedVideoCallbacks callbacks;
        std::map<int, RevenueListener> revenueListeners;
    };

    AdInfo MakeInfo(const std::string& adUnitId, const std::string& placement) const;
    void FinishLoad(const std::string& adUnitId, Unit& unit);
    template <typename Fn>
    void Post(Fn fn);

    MainThreadQueue& queue_;
    std::shared_ptr<Hooks> hooks_ = std::make_shared<Hooks>();
    int nextListenerId_ = 1;
    bool initialized_ = false;
    bool fill_ = true;
    double loadDelay_ = 0.0;
    bool showFails_ = false;
    double showDuration_ = 5.0;
    bool grantsReward_ = true;
    double revenue_ = 0.01;
    std::string networkName_ = "LocalNetwork";
    std::map<std::string, Unit> units_;
    std::optional<Showing> showing_;
    int loadRequests_ = 0;
    std::vector<std::string> showRequests_;
};

}  // namespace engine
