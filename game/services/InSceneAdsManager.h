#pragma once
// Starts the in-scene advertising SDK with the scene's main camera, initialising the SDK first time.
#include "game/framework/MonoSingleton.h"

class InSceneAdsManager : public MonoSingleton<InSceneAdsManager> {
public:
    void Start() override;
};
