#pragma once
// Operations the level tutorials share: the first customer put straight into a counter's line, the
// late collection of a starting-cash burst and the stations bound from their build ids.
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/task/Task.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/BuildableObject.h"

class Counter_Marvok;
class MoneyBurst;

namespace GameTutorial {

class TutorialHelper {
public:
    // A new eat-in customer in the counter's line, eating `eatTime` seconds and leaving `trashCount`
    // pieces of trash; it comes even while spawning is held back. Returns its entity, or -1 when the
    // counter has no line yet.
    static int CreateFirstCustomer(Counter_Marvok& counter, float eatTime, int trashCount);
    // After 4 s of game time, collects the burst for a player who walked away: only a burst that still
    // exists, is not collected and holds more than 0.
    static engine::Task<void> LateToCollectMoneyBurst(MoneyBurst* moneyBurst);

    // The component T on the build spot `buildId`, or null (logged) when the level lacks either.
    template <class T>
    static T* GetIBuildableComponent(int buildId) {
        SceneVariables* registry = SceneVariables::Instance();
        BuildableObject* spot = registry ? registry->GetBuild(buildId) : nullptr;
        T* component = spot ? spot->Owner().TryGetComponent<T>() : nullptr;
        if (!component) engine::Log::Error("Tutorial: build " + std::to_string(buildId) + " is missing or lacks its station");
        return component;
    }
};

}  // namespace GameTutorial
