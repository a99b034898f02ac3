/*
 * Both public overloads lead to the pointer version, which starts the clients one after another
 * without waiting for their callbacks.
 */
#include "game/services/SdkStartup.h"

#include "engine/log/Log.h"
#include "game/framework/Managers.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteConfigClient.h"
#include "game/services/SdkClients.h"
#include "game/services/SocialSdkClient.h"

namespace SDKTool {

void SdkStartup::InitSDKs(AdsManager& ads) { InitSDKs(&ads); }

void SdkStartup::InitSDKs() { InitSDKs(Managers::AD()); }

// `ads` may be null when the hub has no ad manager; everything else still starts.
void SdkStartup::InitSDKs(AdsManager* ads) {
    RemoteConfigClient::Initialize();
    SocialSdkClient::Init();
    SdkClients& clients = SdkClients::Current();
    SdkClients::Attribution().Initialize(clients.keys.attributionAppToken);
    SdkClients::DesignAnalytics().Initialize(clients.keys.designAnalyticsGameKey, clients.keys.designAnalyticsSecretKey);
    // Registered before InitAds, so the listener is in place before the ad manager starts.
    SdkClients::Mediation().AddRevenueListener(
        [](const engine::AdInfo& impression) { SdkClients::DesignAnalytics().AddImpressionEvent(impression); });
    if (ads)
        ads->InitAds(nullptr);
    else
        engine::Log::Error("No AdsManager could be found or created; rewarded videos stay off");
}

}  // namespace SDKTool
