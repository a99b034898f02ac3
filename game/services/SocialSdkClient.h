#pragma once
// Start-up of the social-network SDK: records an app activation once the SDK is up, and holds the game
// paused while the SDK hides it behind its own screens.
namespace SDKTool {

class SocialSdkClient {
public:
    static constexpr const char* kPauseHolder = "SocialSdk";

    // Returns at once; a second call once the SDK is up only records one more activation.
    static void Init();
};

}  // namespace SDKTool
