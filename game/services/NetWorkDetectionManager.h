#pragma once
// Holds whether the device is online and the switch of the automatic reachability check, which its
// blocking panel runs. Start-up switches the check on and waits until the device is online.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/framework/MonoSingleton.h"

#include "game/services/NetworkDetectionPanel.h"

class NetWorkDetectionManager : public MonoSingleton<NetWorkDetectionManager> {
public:
    engine::Ref<NetworkDetectionPanel> networkPanel;
    // The automatic check runs only while this is on; start-up turns it on.
    bool CanAutoNetworkCheck = false;

    void Awake() override;
    void Init();

    // The result of the last check; false until one has succeeded.
    bool IsOnline() const { return isOnline; }
    // Raises IsOnlineAction when the value changes.
    void SetIsOnline(bool value);
    // Told every change of the online flag.
    static std::function<void(bool)>& IsOnlineAction();

    static void Reflect(engine::Fields<NetWorkDetectionManager>& f) {
        f.Field("networkPanel", &NetWorkDetectionManager::networkPanel)
            .Field("CanAutoNetworkCheck", &NetWorkDetectionManager::CanAutoNetworkCheck);
    }

private:
    bool isOnline = false;
};
