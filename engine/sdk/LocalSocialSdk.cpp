/*
 * Queues the initialisation result and the hide notices, holding the shared state weakly so that
 * work left after the client is destroyed does nothing.
 */
#include "engine/sdk/LocalSocialSdk.h"

namespace engine {

void LocalSocialSdk::Initialize(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) {
    ++initializeCalls_;
    state_->onHideGame = std::move(onHideGame);
    queue_.Post([weak = std::weak_ptr<State>(state_), succeeds = initSucceeds_, onInitComplete = std::move(onInitComplete)] {
        auto state = weak.lock();
        if (!state) return;
        // onInitComplete runs after a failure too, so the caller must ask IsInitialized for the
        // outcome.
        if (succeeds) state->initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void LocalSocialSdk::SetGameShown(bool isGameShown) {
    queue_.Post([weak = std::weak_ptr<State>(state_), isGameShown] {
        auto state = weak.lock();
        if (state && state->onHideGame) state->onHideGame(isGameShown);
    });
}

}  // namespace engine
