#pragma once
// The level's simulation world and its three system groups: change-state and update every frame (in
// that order), physics every fixed step. A system that throws ends its group's run for that frame
// (after a change-state failure the update group skips the frame too); each distinct error text is
// logged once per world.
//
// Entity ids kept across frames (line lists, path deliveries, callbacks) should be held as
// world->Handle(id) and checked with world->IsAlive(handle): ids are reused after an entity ends.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "game/framework/ProjectSingleton.h"

namespace Project::GamePlay {

class FoodWorld : public Project::Singleton<FoodWorld> {
public:
    std::unique_ptr<engine::ecs::World> world;
    std::unique_ptr<engine::ecs::Systems> changeStateSystems;
    std::unique_ptr<engine::ecs::Systems> updateSystems;
    std::unique_ptr<engine::ecs::Systems> fixedUpdateSystems;
    int playerEntityId = 0;
    std::vector<int> customerEntityId;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Builds the world and the groups; each group is initialised as soon as its systems are added.
    void Init();
    // Logs "FoodWorld OnDestroy" and disposes the world and the groups.
    void Destroy();
    // The world first, then the physics, update and change-state groups; absent members are skipped.
    void DisposeEcs();

    // The world; throws std::logic_error once it has been disposed.
    engine::ecs::World& EcsWorld() const;

private:
    void RunGroups(std::initializer_list<engine::ecs::Systems*> groups);

    std::unordered_set<std::string> reportedFailures_;
};

}  // namespace Project::GamePlay
