#pragma once
// The level's navigation: when the level starts it builds the navigation mesh from the level's
// walkable floors (active objects tagged "Ground" with a BoxCollider) and obstacles (the BoxColliders
// under the object named "Obstacles"), then runs the path searches once per frame. Walkers' seekers
// (PathSeeker) bind to the current level's navigation when they first search.
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavSystem.h"

class NavLevel : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The live level navigation of the current application, or null.
    static NavLevel* Current();

    // Rebuilds the mesh from the floors and obstacles as they stand now (after a floor opens, say).
    void Build();
    engine::nav::NavSystem& System() { return *system_; }

private:
    std::unique_ptr<engine::nav::NavSystem> system_;
    std::vector<engine::nav::NavFloorId> floors_;
    std::vector<engine::nav::NavObstacleId> obstacles_;
};
