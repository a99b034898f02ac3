#pragma once
// The in-scene advertising SDK: initialised once, then started with the camera that sees the
// advertising surfaces.
#include <string>

namespace engine {

class InSceneAdsClient {
public:
    virtual ~InSceneAdsClient() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& apiKey) = 0;
    virtual void Start(const std::string& cameraName) = 0;
};

}  // namespace engine
