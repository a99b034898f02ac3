/*
 * Initialises the SDK once and ties its show and hide callback to the game's pause.
 */
#include "game/services/SocialSdkClient.h"

#include "game/framework/GamePause.h"
#include "game/services/SdkClients.h"

namespace SDKTool {

void SocialSdkClient::Init() {
    engine::SocialSdk& sdk = SdkClients::Social();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    sdk.Initialize(
        [] {
            // Looked up again rather than captured, since the client may have been replaced by the
            // time the callback runs.
            engine::SocialSdk& current = SdkClients::Social();
            if (current.IsInitialized()) current.ActivateApp();
        },
        [](bool isGameShown) {
            if (isGameShown)
                GamePause::Release(kPauseHolder);
            else
                GamePause::Hold(kPauseHolder);
        });
}

}  // namespace SDKTool
