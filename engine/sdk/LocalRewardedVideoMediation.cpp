/*
 * Simulates a rewarded-video service with timers and switches in place of a network.
 * LoadRewardedAd moves an ad unit from idle to loading, and FinishLoad makes it ready or idle
 * again; ShowRewardedAd uses up the ready unit and starts a single playback that Update counts
 * down. State changes at once, inside the call, while callbacks go through Post and run when the
 * main-thread queue runs its work. Calling code can therefore see a unit ready before onLoaded
 * arrives.
 */
#include "engine/sdk/LocalRewardedVideoMediation.h"

#include "engine/log/Log.h"

namespace engine {

LocalRewardedVideoMediation::LocalRewardedVideoMediation(MainThreadQueue& queue) : queue_(queue) {}

template <typename Fn>
void LocalRewardedVideoMediation::Post(Fn fn) {
    // The posted work holds only a weak reference, so queued work does not keep the hooks alive.
    // Callbacks are looked up in the hooks when the work runs, not when it is posted.
    queue_.Post([weak = std::weak_ptr<Hooks>(hooks_), fn = std::move(fn)] {
        if (auto hooks = weak.lock()) fn(*hooks);
    });
}

void LocalRewardedVideoMediation::Initialize(const std::string& sdkKey, std::function<void()> onInitialized) {
    if (sdkKey.empty()) Log::Warning("Rewarded-video mediation initialised without an SDK key");
    // Set before onInitialized is delivered, so a load requested right after this call is already
    // accepted.
    initialized_ = true;
    Post([onInitialized = std::move(onInitialized)](Hooks&) {
        if (onInitialized) onInitialized();
    });
}

void LocalRewardedVideoMediation::SetRewardedCallbacks(RewardedVideoCallbacks callbacks) {
    hooks_->callbacks = std::move(callbacks);
}

int LocalRewardedVideoMediation::AddRevenueListener(RevenueListener listener) {
    int id = nextListenerId_++;
    hooks_->revenueListeners[id] = std::move(listener);
    return id;
}

void LocalRewardedVideoMediation::RemoveRevenueListener(int id) { hooks_->revenueListeners.erase(id); }

void LocalRewardedVideoMediation::LoadRewardedAd(const std::string& adUnitId) {
    ++loadRequests_;
    if (!initialized_) {
        Post([adUnitId](Hooks& h) {
            if (h.callbacks.onLoadFailed) h.callbacks.onLoadFailed(adUnitId, {kErrorNotInitialized, "Mediation is not initialised"});
        });
        return;
    }
    Unit& unit = units_[adUnitId];
    // A repeated request neither restarts the delay nor queues a second result; the load under way
    // answers both.
    if (unit.state == UnitState::Loading) return;
    // A ready unit is kept as it is and announced again, so each such request still gets an
    // onLoaded.
    if (unit.state == UnitState::Ready) {
        Post([info = MakeInfo(adUnitId, {})](Hooks& h) {
            if (h.callbacks.onLoaded) h.callbacks.onLoaded(info);
        });
        return;
    }
    unit.state = UnitState::Loading;
    unit.remaining = loadDelay_;
    // With no delay the load ends inside this call instead of waiting for the next Update.
    if (unit.remaining <= 0.0) FinishLoad(adUnitId, unit);
}

bool LocalRewardedVideoMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = units_.find(adUnitId);
    return it != units_.end() && it->second.state == UnitState::Ready;
}

void LocalRewardedVideoMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
    showRequests_.push_back(placement);
    AdInfo info = MakeInfo(adUnitId, placement);
    // Copies info into the posted work, since the local is gone by the time it runs. Revenue is
    // still 0 at each use of this helper.
    auto fail = [&](int code, const char* message) {
        Post([info, error = AdError{code, message}](Hooks& h) {
            if (h.callbacks.onDisplayFailed) h.callbacks.onDisplayFailed(info, error);
        });
    };
    // Tested before the unit is touched, so a refused show leaves a loaded video ready for later.
    if (showing_) return fail(kErrorAlreadyShowing, "Another video is being shown");
    if (!IsRewardedAdReady(adUnitId)) return fail(kErrorNotReady, "No video is ready");
    units_[adUnitId].state = UnitState::Idle;  // a loaded video serves one show, shown or not
    if (showFails_) return fail(kErrorDisplayFailed, "The video could not be displayed");

    info.revenue = revenue_;
    showing_ = Showing{info, showDuration_};
    Post([info](Hooks& h) {
        if (h.callbacks.onDisplayed) h.callbacks.onDisplayed(info);
        if (h.callbacks.onRevenuePaid) h.callbacks.onRevenuePaid(info);
        // Iterates over a copy because a listener may add or remove listeners while it runs. One
        // removed by an earlier listener is still called this time.
        auto listeners = h.revenueListeners;
        for (const auto& [id, listener] : listeners)
            if (listener) listener(info);
    });
}

void LocalRewardedVideoMediation::Update(double realDt) {
    for (auto& [adUnitId, unit] : units_) {
        if (unit.state != UnitState::Loading) continue;
        unit.remaining -= realDt;
        // The small tolerance absorbs rounding in repeated subtraction: ten steps of 0.1 from 1.0
        // leave about 1.4e-16, which must count as finished.
        if (unit.remaining <= 1e-9) FinishLoad(adUnitId, unit);
    }
    if (!showing_) return;
    showing_->remaining -= realDt;
    if (showing_->remaining > 1e-9) return;
    AdInfo info = showing_->info;
    // Cleared before the closing callbacks are delivered, so an onHidden handler can show the next
    // ready video without being told that one is already playing.
    showing_.reset();
    Post([info, rewarded = grantsReward_](Hooks& h) {
        if (rewarded && h.callbacks.onRewardReceived) h.callbacks.onRewardReceived(info, AdReward{"reward", 1});
        if (h.callbacks.onHidden) h.callbacks.onHidden(info);
    });
}

void LocalRewardedVideoMediation::Click() {
    if (!showing_) return;
    Post([info = showing_->info](Hooks& h) {
        if (h.callbacks.onClicked) h.callbacks.onClicked(info);
    });
}

AdInfo LocalRewardedVideoMediation::MakeInfo(const std::string& adUnitId, const std::string& placement) const {
    // Revenue starts at 0; ShowRewardedAd fills it in once the video really starts.
    return AdInfo{adUnitId, "REWARDED", networkName_, placement, 0.0};
}

void LocalRewardedVideoMediation::FinishLoad(const std::string& adUnitId, Unit& unit) {
    if (fill_) {
        unit.state = UnitState::Ready;
        Post([info = MakeInfo(adUnitId, {})](Hooks& h) {
            if (h.callbacks.onLoaded) h.callbacks.onLoaded(info);
        });
    } else {
        // Back to idle, so a later LoadRewardedAd starts a new attempt.
        unit.state = UnitState::Idle;
        Post([adUnitId](Hooks& h) {
            if (h.callbacks.onLoadFailed) h.callbacks.onLoadFailed(adUnitId, {kErrorNoFill, "No fill"});
        });
    }
}

}  // namespace engine
