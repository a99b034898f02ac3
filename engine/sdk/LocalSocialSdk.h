#pragma once
#include <memory>

#include "engine/core/MainThreadQueue.h"
#include "engine/sdk/SocialSdk.h"

namespace engine {

// Initialisation completes on the next drain of the queue; whether it succeeds is settable.
class LocalSocialSdk final : public SocialSdk {
public:
    explicit LocalSocialSdk(MainThreadQueue& queue) : queue_(queue) {}

    bool IsInitialized() const override { return state_->initialized; }
    void Initialize(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) override;
    void ActivateApp() override { ++state_->activations; }

    void SetInitSucceeds(bool succeeds) { initSucceeds_ = succeeds; }
    // The SDK opens (false) or closes (true) a screen of its own over the game.
    void SetGameShown(bool isGameShown);

    int Activations() const { return state_->activations; }
    int InitializeCalls() const { return initializeCalls_; }

private:
    struct State {
        bool initialized = false;
        int activations = 0;
        std::function<void(bool)> onHideGame;
    };

    MainThreadQueue& queue_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    bool initSucceeds_ = true;
    int initializeCalls_ = 0;
};

}  // namespace engine
