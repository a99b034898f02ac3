#pragma once
// The social-network SDK: initialisation and app-activation records. While the SDK shows its own
// screens it tells the game it is hidden (isGameShown false) and later shown again.
#include <functional>

namespace engine {

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace engine
