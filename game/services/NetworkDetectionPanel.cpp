/*
 * Runs reachability requests and turns their results into the manager's online flag and the state
 * of a blocking panel. The automatic loop and the OK button both go through CheckNetwork, and its
 * outcomes all end in OnCheckResult, either inside the call or later from the response. isChecking
 * spans that whole path and keeps checks from overlapping, while currentNetworkStatus makes the
 * panel react to changes only.
 */
#include "game/services/NetworkDetectionPanel.h"
#include <cmath>
#include <algorithm>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/device/HttpClient.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/GamePause.h"
#include "game/services/NetWorkDetectionManager.h"
#include "game/services/PlayerFacts.h"
#include "game/services/SdkClients.h"

namespace {

void SetGroup(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
}

void SetBlocking(const engine::Ref<engine::CanvasGroup>& group, bool on) {
    if (engine::CanvasGroup* g = group.Get()) {
        g->interactable = on;
        g->blocksRaycasts = on;
        g->alpha = on ? 1.0f : 0.0f;
    }
}

}  // namespace

NetworkDetectionPanel::NetworkDetectionPanel() = default;
// The client's destructor aborts a running request; a response already posted
// finds the panel gone.
NetworkDetectionPanel::~NetworkDetectionPanel() = default;

void NetworkDetectionPanel::OnEnable() {
    if (engine::Button* button = ok_btn.Get()) okListener_ = button->AddClickListener([this] { OkButton(); });
    // Started here rather than once at start, so a panel switched off and on
    // again keeps checking.
    engine::StartRoutine(*this, AutoCheck());
}

void NetworkDetectionPanel::OnDisable() {
    // A listener id of 0 means none is registered, so a button that was missing on enable is not
    // touched here.
    if (engine::Button* button = ok_btn.Get(); button && okListener_ != 0) button->RemoveClickListener(okListener_);
    okListener_ = 0;
}

void NetworkDetectionPanel::Init() {
    // Until this has run, OnEnter and OnExit find no canvas and leave its enabled state alone.
    canvas.Reset(TryGetComponent<engine::Canvas>());
    canvasGroup.Reset(TryGetComponent<engine::CanvasGroup>());
}

bool NetworkDetectionPanel::CheckNetwork() {
    if (isChecking) return false;
    // Set before any path that reports a result, because OnCheckResult clears it; set later, it
    // would stay on after an immediate result and block further checks.
    isChecking = true;
    const ServicesSettings& settings = SdkClients::Current().settings;
    if (settings.reachabilityUrl.empty()) {
        // With no page configured the device counts as online, and the check is over before this
        // method returns. The true returned means a check was started, not that the device is
        // online.
        OnCheckResult(true);
        return true;
    }
    if (!http_) http_ = std::make_unique<engine::HttpClient>(engine::Application::Current().MainThread());
    // A setting out of range (or NaN) would make the cast undefined; an hour is longer than any wait.
    const double seconds = settings.reachabilityTimeoutSeconds;
    // Infinity and NaN become 0, and so does a negative wait. 2.5 s gives 2500 ms, and 0.0004 s
    // gives 1 ms.
    const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 3600.0) : 0.0;
    // Rounded up: a wait below a millisecond must not become none.
    auto timeout = std::chrono::milliseconds(static_cast<long long>(std::ceil(bounded * 1000.0)));
    engine::HttpRequest request{settings.reachabilityUrl, timeout, timeout};
    bool sent = http_->SendGet(std::move(request),
                               [self = engine::Ref<NetworkDetectionPanel>(this)](const engine::HttpResponse& response) {
                                   if (NetworkDetectionPanel* panel = self.Get()) panel->OnCheckResult(response.IsSuccess());
                               });
    // The client is busy only while a response of ours is still on its way, which
    // isChecking covers.
    if (!sent) OnCheckResult(false);
    return true;
}

void NetworkDetectionPanel::OkButton() {
    // A click during a running check sends nothing more and only swaps the OK text for the loading
    // group.
    if (!isChecking) CheckNetwork();
    SetGroup(okTextGroup, 0);
    SetGroup(loadingGroup, 1);
}

void NetworkDetectionPanel::ShowNoNetwork() {
    // OnEnter has to come first: it switches networkGroup's blocking off, and the next line
    // switches it on.
    OnEnter();
    SetBlocking(networkGroup, true);
    GamePause::Hold(kPauseHolder);
    SetGroup(okTextGroup, 1);
    SetGroup(loadingGroup, 0);
}

void NetworkDetectionPanel::HideNoNetwork() {
    OnExit();
    SetBlocking(networkGroup, false);
    // Must name the same holder as the Hold in ShowNoNetwork.
    GamePause::Release(kPauseHolder);
    SetGroup(okTextGroup, 1);
    SetGroup(loadingGroup, 0);
}

void NetworkDetectionPanel::OnEnter() {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
    SetBlocking(networkGroup, false);
    SetGroup(okTextGroup, 1);
    SetGroup(loadingGroup, 0);
    SendPanelEvent("NetworkPanelOpen");
}

void NetworkDetectionPanel::OnExit() {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
    SendPanelEvent("NetworkPanelClose");
}

// [SECTION] helpers

engine::Task<void> NetworkDetectionPanel::AutoCheck() {
    co_await engine::NextFrame();
    while (true) {
        // Looked up again on each pass, so a manager that appears later, or a switch turned on or
        // off, takes effect without restarting the routine.
        NetWorkDetectionManager* manager = Manager();
        if (manager && manager->CanAutoNetworkCheck) {
            CheckNetwork();
            // If OK had already started a check, CheckNetwork returned false and this waits for
            // that one instead.
            co_await engine::WaitUntil([this] { return !isChecking; });
            // Real time, because the open panel holds the game paused and a wait in game time
            // could not be relied on to end while offline.
            co_await engine::WaitRealSeconds(checkInterval);
        } else {
            co_await engine::NextFrame();
        }
    }
}

void NetworkDetectionPanel::OnCheckResult(bool success) {
    if (NetWorkDetectionManager* manager = Manager()) manager->SetIsOnline(success);
    // The panel's status starts at Connect but the manager's flag starts at false. A first success
    // therefore notifies the listener and leaves the panel alone; a first failure opens the panel
    // without a notification.
    if (success && currentNetworkStatus != NetworkState::Connect) {
        currentNetworkStatus = NetworkState::Connect;
        HideNoNetwork();
    } else if (!success && currentNetworkStatus == NetworkState::Connect) {
        currentNetworkStatus = NetworkState::Not;
        ShowNoNetwork();
    }
    // Cleared last, so a CheckNetwork call made by a listener during this method is refused.
    isChecking = false;
}

NetWorkDetectionManager* NetworkDetectionPanel::Manager() const {
    // The parent search covers the time when no singleton instance is set.
    if (NetWorkDetectionManager* manager = NetWorkDetectionManager::Instance()) return manager;
    return Owner().TryGetComponentInParent<NetWorkDetectionManager>();
}

void NetworkDetectionPanel::SendPanelEvent(const char* eventName) {
    // Goes to the event client directly, not through Project::Analytics.
    SdkClients::EventAnalytics().LogEvent(eventName,
                                          std::vector<engine::EventParameter>{{"Level", PlayerFacts::Level()},
                                                                              {"StarCount", PlayerFacts::StarText()},
                                                                              {"ExpLevel", PlayerFacts::ExpLevel()},
                                                                              {"Time", PlayerFacts::AppOpenTime()},
                                                                              {"Time_Scaled", PlayerFacts::AppOpenTimeScaled()}});
}
