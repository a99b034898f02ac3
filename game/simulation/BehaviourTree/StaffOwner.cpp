/*
 * Resolves a task to its staff object through the tree's owner, then to that object's components.
 * Each step passes a missing link on as null, or as -1 for the entity.
 */
#include "game/simulation/BehaviourTree/StaffOwner.h"

#include "engine/bt/BehaviorTree.h"
#include "game/simulation/Entity.h"
#include "game/stations/Cleaner.h"

namespace Project::GamePlay::BehaviourTree {

engine::SceneObject* StaffOwner::Object(const engine::bt::Task& task) {
    engine::bt::BehaviorTree* tree = task.Tree();
    if (!tree) return nullptr;
    // The result points to the stored owner pointer, hence the second dereference.
    engine::SceneObject** owner = tree->TryGetOwner<engine::SceneObject*>();
    return owner ? *owner : nullptr;
}

EatInSystem::Cleaner* StaffOwner::Cleaner(const engine::bt::Task& task) {
    engine::SceneObject* object = Object(task);
    return object ? object->TryGetComponent<EatInSystem::Cleaner>() : nullptr;
}

int StaffOwner::Entity(const engine::bt::Task& task) {
    engine::SceneObject* object = Object(task);
    const GamePlay::Entity* link = object ? object->TryGetComponent<GamePlay::Entity>() : nullptr;
    // Callers test for below zero, so 0 is a usable id.
    return link ? link->entityId : -1;
}

}  // namespace Project::GamePlay::BehaviourTree
