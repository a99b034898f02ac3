#pragma once
// Simulation records of a counter: its customer line and its restocking clock.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/EntityHandle.h"
#include "game/simulation/TransformRef.h"

namespace Project::GamePlay::Ecs {

struct LineUp {
    // Front first. Handles, because a customer removed from the world between frames must not be
    // mistaken for the one that later reuses its id.
    std::vector<engine::ecs::EntityHandle> CustomerIds;
    std::vector<TransformRef> linePoints;  // index 0 at the cash desk
    engine::Vec3 startPosition{};          // where new customers appear

    int LineLength() const { return static_cast<int>(CustomerIds.size()); }
    // A line holds at most eight: it is full from the eighth customer on.
    bool IsLineFull() const { return CustomerIds.size() > 7; }
};

struct AddStoreItem {
    float timer = 0;
    float time = 0;  // seconds between restocks
};

}  // namespace Project::GamePlay::Ecs
