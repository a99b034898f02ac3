/*
 * Runs a level change as one coroutine, with state_ telling the loading panel which stage is
 * reached and loading_ keeping a second load out. LoadLevel checks that the scene exists, shows
 * the panel, clears the old level, passes through the transition scene, loads and initialises the
 * target, then hides the panel. An exception on the way is held until the earlier values are
 * restored and, if the old level was already unloaded, a reload of it has been tried. If
 * InitGamePrepare ran first, a failure keeps the panel up and reloads nothing.
 */
#include "game/framework/LevelLoading.h"

#include <filesystem>
#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/LoadingPanelUI.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/PoolManager.h"
#include "game/framework/UIManager.h"
#include "game/progression/RestaurantManager.h"

using engine::Task;

void LevelLoading::Awake() {
    MonoSingleton<LevelLoading>::Awake();
    // Only the surviving singleton is kept across scenes; it has to outlive the scene changes that
    // its own routines perform.
    if (Instance() == this) Owner().DontDestroyOnLoad();
}

LoadingPanelUI* LevelLoading::Panel() const { return Managers::UI().LoadingPanel(); }

int LevelLoading::AddLoadingStartListener(std::function<void()> listener) {
    // Both lists draw from one counter, so an id belongs to a single listener and RemoveListener
    // can search both lists with it.
    onLoadingStart_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

int LevelLoading::AddLoadingDoneListener(std::function<void()> listener) {
    onLoadingDone_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void LevelLoading::RemoveListener(int id) {
    std::erase_if(onLoadingStart_, [id](auto& l) { return l.first == id; });
    std::erase_if(onLoadingDone_, [id](auto& l) { return l.first == id; });
}

void LevelLoading::Announce(std::vector<std::pair<int, std::function<void()>>>& listeners) {
    // Iterates a copy so a listener may add or remove listeners while it runs; one removed during
    // the round is still called in it.
    auto copy = listeners;
    for (auto& [id, fn] : copy) fn();
}

std::string LevelLoading::GetLevelSceneName(RestaurantSystem::Restaurant restaurant) {
    return "LEVEL_" + std::to_string(static_cast<int>(restaurant));
}

Task<void> LevelLoading::InitGamePrepare() {
    state_ = LoadState::InitGame;
    co_await JumpToLoading();
}

Task<void> LevelLoading::JumpToLoading() {
    engine::Log::Info("Jump to loading");
    if (LoadingPanelUI* panel = Panel()) {
        engine::Ref<LevelLoading> self(this);
        panel->Show([self] { return self ? self->State() : LoadState::Null; });
    }
    co_await engine::WaitSeconds(0.03);
}

bool LevelLoading::StartLoadLevel(RestaurantSystem::Restaurant restaurant) {
    if (loading_) {
        engine::Log::Warning("A level is already loading; the request is refused");
        return false;
    }
    // Nobody awaits this routine, so a failure ends here as a log entry; true means the load was
    // started, not that it succeeded.
    engine::StartRoutine(*this, LoadLevel(restaurant), [](std::exception_ptr e) {
        if (!e) return;
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            engine::Log::Error(std::string("Level load failed: ") + ex.what());
        }
    });
    return true;
}

Task<void> LevelLoading::LoadLevel(RestaurantSystem::Restaurant restaurant) {
    if (loading_) {
        engine::Log::Warning("A level is already loading; the request is refused");
        co_return;
    }
    loading_ = true;
    // InitGame here means InitGamePrepare ran first; a failed load must put that state back, not
    // Null.
    LoadState before = state_;
    int levelBefore = Data::GlobalData().Level();
    auto* restaurants = RestaurantSystem::RestaurantManager::Instance();
    auto restaurantBefore = restaurants ? restaurants->CurrentRestaurant() : restaurant;
    bool timersPaused = false;
    bool unloaded = false;
    // co_await is not allowed inside a catch block, so the exception is stored and the recovery,
    // which has to await, runs after it.
    std::exception_ptr failure;
    try {
        std::string sceneName = GetLevelSceneName(restaurant);
        // Checked before anything is unloaded: a missing level leaves the player where they are.
        if (!std::filesystem::exists(engine::Resources::Current().SceneFile(sceneName)))
            throw std::runtime_error("level scene " + sceneName + " does not exist");
        // Remote A/B values that came after start-up's wait take effect here, between levels.
        ABTest::ABTestManager::ApplyLateRemoteData();
        state_ = LoadState::LoadingScene;
        co_await JumpToLoading();
        // SetLevel also sends an analytics event when it can; the rollback writes the preference
        // directly, so going back reports no second start. The enum's number is the level number:
        // value 3 is stored as 3 and loads "LEVEL_3".
        Data::GlobalData().SetLevel(static_cast<int>(restaurant));
        if (auto* manager = RestaurantSystem::RestaurantManager::Instance()) manager->SetCurrentRestaurant(restaurant);
        Announce(onLoadingStart_);
        // Set before the unload, which pauses the counters at its start, so a failure during or
        // after the unload still restarts them.
        timersPaused = true;
        co_await UnloadCurrentLevel();
        unloaded = true;
        co_await GoTransitionScene();
        co_await LoadSceneAsync(sceneName);
        state_ = LoadState::InitLevel;
        co_await InitCurrentLevel();
        timersPaused = false;
        // loading_ is still true here, so a listener that asks for another load is refused.
        Announce(onLoadingDone_);
        co_await engine::WaitSeconds(0.5);
        if (LoadingPanelUI* panel = Panel()) panel->Hide();
        state_ = LoadState::Null;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Put back what the load changed so the game is not left half-loaded.
        if (Data::GlobalData().Level() != levelBefore) PlayerPrefs::SetInt("GameLevel", levelBefore);
        if (auto* manager = RestaurantSystem::RestaurantManager::Instance()) manager->SetCurrentRestaurant(restaurantBefore);
        // A level whose file exists but cannot be read fails after the old level went: load the old one
        // again rather than leave the player in the empty transition scene.
        if (unloaded && before != LoadState::InitGame) {
            // Going from level 2 to 3, a "LEVEL_3" that cannot be read gets here with 2 already
            // back in the preference, and "LEVEL_2" is loaded.
            const std::string previous = GetLevelSceneName(restaurantBefore);
            engine::Log::Error("Level load failed; going back to " + previous);
            std::exception_ptr restoreFailure;
            try {
                state_ = LoadState::LoadingScene;
                co_await LoadSceneAsync(previous);
                state_ = LoadState::InitLevel;
                co_await InitCurrentLevel();
                timersPaused = false;
                Announce(onLoadingDone_);
            } catch (...) {
                restoreFailure = std::current_exception();
            }
            if (restoreFailure) engine::Log::Error("The level " + previous + " could not be loaded again either");
        }
        state_ = before == LoadState::InitGame ? LoadState::InitGame : LoadState::Null;
        // Still true only when neither the requested level nor the old one got through
        // InitCurrentLevel.
        if (timersPaused) EventCenter::Invoke("SetTimeCounterStart");
        if (before != LoadState::InitGame)
            if (LoadingPanelUI* panel = Panel()) panel->Hide();
        loading_ = false;
        // Rethrown even when the old level came back, so an awaiting caller learns that the
        // requested one did not load; loading_ is cleared first so a retry is accepted.
        std::rethrow_exception(failure);
    }
    loading_ = false;
}

Task<void> LevelLoading::UnloadCurrentLevel() {
    engine::Log::Info("Unloading current level");
    EventCenter::Invoke("SetTimeCounterPause");
    Managers::Pool().Clear();
    Managers::UI().CloseAllIsShowPanel();
    co_await engine::NextFrame();
}

Task<void> LevelLoading::GoTransitionScene() {
    engine::Log::Info("GoTransitionScene");
    auto op = engine::Application::Current().Scenes().LoadSceneAsync("TransitionScene");
    engine::WaitUntil loaded([op] { return op->isDone; });
    co_await loaded;
    if (!op->error.empty()) throw std::runtime_error("TransitionScene: " + op->error);
}

Task<void> LevelLoading::LoadSceneAsync(const std::string& sceneName) {
    auto op = engine::Application::Current().Scenes().LoadSceneAsync(sceneName);
    // Activation is held so the new scene cannot take over until the loop allows it, one second
    // after progress is seen at 0.9 or more.
    op->allowSceneActivation = false;
    for (;;) {
        if (op->isDone) break;
        if (op->progress >= 0.9f) {
            engine::Log::Info("到了0.9");
            co_await engine::WaitSeconds(1);
            op->allowSceneActivation = true;
            engine::WaitUntil activated([op] { return op->isDone; });
            co_await activated;
            if (op->error.empty()) engine::Log::Info("场景加载已完成");
            co_await engine::NextFrame();
            // Goes back to the isDone test, which now ends the loop; a load that is done earlier
            // leaves there too, and the error is checked once below.
            continue;
        }
        co_await engine::NextFrame();
    }
    if (!op->error.empty()) throw std::runtime_error(sceneName + ": " + op->error);
}

Task<void> LevelLoading::InitCurrentLevel() {
    EventCenter::Invoke("SetTimeCounterStart");
    UIManager& ui = Managers::UI();
    ui.EnableCanvas();
    ui.LoadCurrentUI();
    engine::Camera* main = engine::Camera::Main();
    engine::Camera* uiCamera = ui.UICamera();
    if (main && uiCamera) {
        bool present = false;
        // The UI camera is added only if absent, so initialising again with the same main camera
        // does not stack it twice.
        for (auto& c : main->overlayStack) present |= c.Get() == uiCamera;
        if (!present) main->overlayStack.emplace_back(uiCamera);
    }
    EventCenter::Invoke("RandomInitTable");
    co_await engine::NextFrame();
}
