#pragma once
// Start-up step "InitSDKs": every outside-service client is started, in a fixed order, and none is
// awaited; the remote-configuration fetch goes on in the background.
class AdsManager;

namespace SDKTool {

class SdkStartup {
public:
    // Remote configuration with event analytics and crash reporting, the social SDK, attribution,
    // design analytics, the forwarding of ad revenue to design analytics, then the ad manager.
    static void InitSDKs(AdsManager& ads);
    // The same with the hub's ad manager (found or created as "AdsManager").
    static void InitSDKs();

private:
    static void InitSDKs(AdsManager* ads);
};

}  // namespace SDKTool
