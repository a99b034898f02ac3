/*
 * Keeps one manager alive across scenes, prepares its panel and passes changes of the online flag
 * to a listener.
 */
#include "game/services/NetWorkDetectionManager.h"

#include "engine/log/Log.h"
#include "game/services/NetworkDetectionPanel.h"

namespace {

// Held as an application service, so the listener belongs to the application, not to a manager
// object.
struct OnlineListeners {
    std::function<void(bool)> isOnlineAction;
};

}  // namespace

void NetWorkDetectionManager::Awake() {
    MonoSingleton<NetWorkDetectionManager>::Awake();
    // A duplicate must not persist or initialise its panel.
    if (Instance() != this) return;
    // Inside a persistent template the parent already keeps it.
    if (!Owner().Parent()) Owner().DontDestroyOnLoad();
    Init();
}

void NetWorkDetectionManager::Init() {
    if (NetworkDetectionPanel* panel = networkPanel.Get())
        panel->Init();
    else
        engine::Log::Error("NetWorkDetectionManager has no network panel; the reachability check cannot run");
}

void NetWorkDetectionManager::SetIsOnline(bool value) {
    if (isOnline == value) return;
    // Stored before the call, so a listener reading IsOnline sees the new value.
    isOnline = value;
    if (auto& action = IsOnlineAction()) action(value);
}

std::function<void(bool)>& NetWorkDetectionManager::IsOnlineAction() {
    return engine::Application::Current().GetOrAddService<OnlineListeners>().isOnlineAction;
}
