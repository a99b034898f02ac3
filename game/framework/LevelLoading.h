#pragma once
// Brings the game from whatever is on screen to a freshly initialised level: shows the loading
// panel, stores the new level, tears down the old level's state, passes through "TransitionScene",
// loads "LEVEL_{n}" with its activation held until the bar has caught up, re-initialises the dialogs
// and hides the panel. A second load while one runs is refused; a failed load puts the loader, the
// timed buffers, the panel and the stored level back as they were before the load.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "game/framework/LoadState.h"
#include "game/framework/MonoSingleton.h"
#include "game/progression/Restaurant.h"

class LoadingPanelUI;

class LevelLoading : public MonoSingleton<LevelLoading> {
public:
    void Awake() override;

    engine::Task<void> InitGamePrepare();
    engine::Task<void> LoadLevel(RestaurantSystem::Restaurant restaurant);
    engine::Task<void> JumpToLoading();
    engine::Task<void> UnloadCurrentLevel();
    engine::Task<void> GoTransitionScene();
    engine::Task<void> LoadSceneAsync(const std::string& sceneName);
    engine::Task<void> InitCurrentLevel();
    // Starts a load that nobody awaits (the world map, cheats); false when one is running.
    bool StartLoadLevel(RestaurantSystem::Restaurant restaurant);

    static std::string GetLevelSceneName(RestaurantSystem::Restaurant restaurant);

    LoadState State() const { return state_; }
    void SetState(LoadState s) { state_ = s; }
    bool IsLoading() const { return loading_; }

    // Plain announcements; listeners add themselves and remove themselves with the returned id.
    int AddLoadingStartListener(std::function<void()> listener);
    int AddLoadingDoneListener(std::function<void()> listener);
    void RemoveListener(int id);

private:
    LoadingPanelUI* Panel() const;
    void Announce(std::vector<std::pair<int, std::function<void()>>>& listeners);

    LoadState state_ = LoadState::Null;
    bool loading_ = false;
    std::vector<std::pair<int, std::function<void()>>> onLoadingStart_;
    std::vector<std::pair<int, std::function<void()>>> onLoadingDone_;
    int nextListenerId_ = 1;
};
