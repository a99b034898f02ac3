#pragma once
// What a staff task acts for: the staff object its tree runs on (the tree's owner, an
// engine::SceneObject*), that object's Cleaner and its simulation entity.
#include "engine/bt/Task.h"
#include "engine/core/SceneObject.h"

namespace EatInSystem {
class Cleaner;
}

namespace Project::GamePlay::BehaviourTree {

struct StaffOwner {
    // Null when the task is not in a started tree or the tree has another kind of owner.
    static engine::SceneObject* Object(const engine::bt::Task& task);
    static EatInSystem::Cleaner* Cleaner(const engine::bt::Task& task);
    // The live entity of the staff object; -1 without one.
    static int Entity(const engine::bt::Task& task);
};

}  // namespace Project::GamePlay::BehaviourTree
