#pragma once
// The timed cycle every producing station shares: the bar fills over the cycle time (read afresh
// every frame, so a changed stat applies to the running cycle), stays full for one more frame, then
// hides and `done` runs. A cycle therefore lasts its time plus one frame; a time of 0 takes exactly
// one frame. The caller starts it as a routine of its own component, so it stops with the station.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Routines.h"
#include "game/simulation/FillingObject.h"
#include "game/stations/ItemType.h"

namespace engine {
class ParticleSystem;
}

namespace CookingCycle {

engine::Task<void> FillingCor(engine::Ref<FillingObject> bar, std::function<float()> cycleTime,
                              std::function<void()> done);

// A bar that starts emptied and hidden.
void ResetBar(FillingObject* bar);
// "IsWorking" on every animator of the object and below it.
void SetAnimatorsWorking(engine::SceneObject& root, bool working);
void PlayEffect(engine::ParticleSystem* effect, bool play);
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
// Grows the object from scale 0 to its own local scale in 0.4 s with an overshoot.
void ScaleIn(engine::SceneObject* object);
// A new item object from "Item/" + the type's name, placed at the point's position and rotation
// (the caller's own transform without a point).
engine::SceneObject& MakeItem(ItemType type, const engine::Transform& at);

}  // namespace CookingCycle
