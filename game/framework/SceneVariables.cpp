#include "game/framework/SceneVariables.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "game/config/Config.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/config/WorldConfig.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameManager.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/AreaProp.h"
#include "game/simulation/SpawnManager.h"

void SceneVariables::Start() {
    if (Instance() != this) return;
    if (auto* switcher = AreaEnvSwitcher::Instance()) switcher->InitEnv();

    // Only active objects under the props root take part, in scene order.
    std::vector<AreaProp*> areas;
    if (SceneProps) areas = SceneProps->GetComponentsInChildren<AreaProp>(false);

    // A designer slip (two registries for one area) is logged and that registry skipped, so the
    // rest of the level still starts.
    for (AreaProp* area : areas) {
        if (areaPropDic_.count(area->area)) {
            engine::Log::Error("SceneVariables: area " + AreaName(area->area) + " is registered twice; " +
                               area->Owner().Name() + " is skipped");
            continue;
        }
        area->Init();
        areaPropDic_[area->area] = area;
    }

    // Customer spawning starts after the areas (and, as they join, build spots and locks) are ready.
    if (auto* spawn = Project::Manager::SpawnManager::TryInstance()) spawn->InitSpawn();

    // The item-cell rows of the world configuration; a type listed twice keeps its first row.
    if (Data::LevelCount() > 0) {
        for (const ItemCellConfig& cell : WorldConfig().itemCellConfigs) {
            if (!itemCells_.emplace(cell.itemType, &cell).second)
                engine::Log::Error("SceneVariables: item cell " + ItemTypeName(cell.itemType) +
                                   " is listed twice in the world configuration; the later row is skipped");
        }
    }

    if (auto* gameManager = GameManager::Instance(); gameManager && gameManager->EnterGameToLoadingEvent()) {
        gameManager->SetEnterGameToLoadingEvent(false);
        EventCenter::Invoke("OnLoadingEnterGameEvent");
    }
    started_ = true;
}

::WorldConfig& SceneVariables::WorldConfig() { return Config::GetCurrentLevelConfig().WorldConfig(); }

engine::Camera* SceneVariables::MainCamera() {
    if (!mainCamera_) mainCamera_.Reset(engine::Camera::Main());
    return mainCamera_.Get();
}
