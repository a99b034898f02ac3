#pragma once
// Runs a staff member's behaviour tree: loads the graph named by `graph` (a tree document under the
// resource folder, e.g. "BehaviourTrees/TrashCleaner") when the object starts and ticks it every frame
// while the staff member works. The tree's variables "frontCarrier", "backCarrier" (SharedCarrier),
// "self" and "idlePoint" (Transform), when declared, are bound to the staff member's own, and
// "fillingTime" (float) follows its pick-up time stat.
#include <memory>
#include <string>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace Project::GamePlay::BehaviourTree {

class StaffBehaviour : public engine::Component {
public:
    std::string graph;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnEnable() override;
    void OnDestroy() override;

    engine::bt::BehaviorTree* Tree() const { return tree_.get(); }

    static void Reflect(engine::Fields<StaffBehaviour>& f) { f.Field("graph", &StaffBehaviour::graph); }

private:
    void Load();
    void BindOwnVariables();

    std::unique_ptr<engine::bt::BehaviorTree> tree_;
    engine::SceneObject* owner_ = nullptr;
    bool started_ = false;
};

}  // namespace Project::GamePlay::BehaviourTree
