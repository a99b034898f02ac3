#pragma once
#include <string>
#include <vector>

#include "engine/sdk/InSceneAdsClient.h"

namespace engine {

// Records what was asked of it.
class LocalInSceneAds final : public InSceneAdsClient {
public:
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& apiKey) override;
    void Start(const std::string& cameraName) override { startedCameras_.push_back(cameraName); }

    int InitializeCalls() const { return initializeCalls_; }
    // Camera names of every Start, in order.
    const std::vector<std::string>& StartedCameras() const { return startedCameras_; }

private:
    bool initialized_ = false;
    int initializeCalls_ = 0;
    std::vector<std::string> startedCameras_;
};

}  // namespace engine
