#pragma once
// The reachability check and its blocking panel. While the automatic check is switched on, one GET of
// the configured page runs, then 3 s of real time pass, and so on; the panel opens (and holds the game
// paused) when the device goes from online to offline and closes when it comes back. OK checks again
// at once unless a check is running. One check runs at a time, each with a time-out.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
class HttpClient;
}  // namespace engine

class NetWorkDetectionManager;

class NetworkDetectionPanel : public engine::Component {
public:
    enum class NetworkState { Not = 0, Connect = 1 };
    static constexpr const char* kPauseHolder = "NetworkPanel";

    engine::Ref<engine::CanvasGroup> networkGroup;
    engine::Ref<engine::CanvasGroup> okTextGroup;
    engine::Ref<engine::CanvasGroup> loadingGroup;
    engine::Ref<engine::Button> ok_btn;
    // Seconds of real time between automatic checks.
    float checkInterval = 3;

    NetworkDetectionPanel();
    ~NetworkDetectionPanel() override;

    void OnEnable() override;
    void OnDisable() override;

    // Takes the panel's own canvas and canvas group.
    void Init();
    // Starts one check; false when one is already running.
    bool CheckNetwork();
    void OkButton();
    void ShowNoNetwork();
    void HideNoNetwork();
    void OnEnter();
    void OnExit();

    NetworkState CurrentNetworkStatus() const { return currentNetworkStatus; }
    bool IsChecking() const { return isChecking; }

    static void Reflect(engine::Fields<NetworkDetectionPanel>& f) {
        f.Field("networkGroup", &NetworkDetectionPanel::networkGroup)
            .Field("okTextGroup", &NetworkDetectionPanel::okTextGroup)
            .Field("loadingGroup", &NetworkDetectionPanel::loadingGroup)
            .Field("ok_btn", &NetworkDetectionPanel::ok_btn)
            .Field("checkInterval", &NetworkDetectionPanel::checkInterval);
    }

private:
    engine::Task<void> AutoCheck();
    void OnCheckResult(bool success);
    NetWorkDetectionManager* Manager() const;
    void SendPanelEvent(const char* eventName);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    NetworkState currentNetworkStatus = NetworkState::Connect;
    bool isChecking = false;
    std::unique_ptr<engine::HttpClient> http_;
    int okListener_ = 0;
};
