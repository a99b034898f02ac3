#include "game/framework/SceneVariables.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameManager.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/AreaProp.h"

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

    if (auto* gameManager = GameManager::Instance(); gameManager && gameManager->EnterGameToLoadingEvent()) {
        gameManager->SetEnterGameToLoadingEvent(false);
        EventCenter::Invoke("OnLoadingEnterGameEvent");
    }
    started_ = true;
}

engine::Camera* SceneVariables::MainCamera() {
    if (!mainCamera_) mainCamera_.Reset(engine::Camera::Main());
    return mainCamera_.Get();
}
