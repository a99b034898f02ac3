#pragma once
// Simulation records of timers, delayed actions and removal requests (carried out by the timer and
// removal systems).
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class FillingObject;

namespace Project::GamePlay::Ecs {

struct DelayAction {
    float startDelayTimer = 0;  // seconds
    float startDelay = 0;       // seconds
    float endDelayTimer = 0;    // seconds
    float endDelay = 0;         // seconds
    std::function<void()> aciton;    // run once the start delay has passed
    std::function<void()> callback;  // run once the end delay has passed too
};

struct Fill {
    engine::Ref<FillingObject> fillingObject;
    float fillTime = 0;    // seconds
    float timer = 0;       // seconds, advanced by frame time x multiplier
    float multiplier = 0;  // speed factor
    std::function<void()> callback;
};

struct FillingCor {
    float acuProcesstingTime = 0;  // seconds accumulated
    bool isFinished = false;
    std::function<void()> onFillingDone;
};

struct ProcessingTime {
    float time = 0;  // seconds of one work cycle
};

struct ShowCanvas {
    bool enabled = false;
};

struct RemoveEntity {
    engine::Ref<engine::SceneObject> entityObject;
};

struct DestroySceneObject {
    engine::Ref<engine::SceneObject> targetObject;
};

}  // namespace Project::GamePlay::Ecs
