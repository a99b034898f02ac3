/*
 * Hands the main camera's object name to the advertising SDK when the scene starts; without a main
 * camera neither call below is made.
 */
#include "game/services/InSceneAdsManager.h"

#include "engine/camera/Camera.h"
#include "engine/log/Log.h"
#include "game/services/SdkClients.h"

void InSceneAdsManager::Start() {
    SdkClients& clients = SdkClients::Current();
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning("In-scene advertising not started: the scene has no main camera");
        return;
    }
    SdkClients::InSceneAds().Start(camera->Owner().Name());
    // Skipped once initialised, while Start runs for each scene's camera.
    if (!SdkClients::InSceneAds().IsInitialized()) SdkClients::InSceneAds().Initialize(clients.keys.inSceneAdsApiKey);
}
