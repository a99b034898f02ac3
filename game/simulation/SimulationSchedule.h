#pragma once
// The systems of the three groups of FoodWorld, in the order they run.
#include "engine/ecs/Systems.h"

namespace Project::GamePlay {

void AddChangeStateSystems(engine::ecs::Systems& group);
void AddUpdateSystems(engine::ecs::Systems& group);
void AddFixedUpdateSystems(engine::ecs::Systems& group);

}  // namespace Project::GamePlay
