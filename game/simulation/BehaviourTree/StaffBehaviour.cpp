/*
 * Loads one behaviour tree for a staff object and drives it through the component's life cycle.
 * Start loads the tree, Update refreshes its blackboard and ticks it, and disabling or destroying
 * the object stops it. If loading fails, tree_ stays null and the component does nothing more.
 */
#include "game/simulation/BehaviourTree/StaffBehaviour.h"

#include "engine/bt/TreeLoader.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "game/simulation/BehaviourTree/SharedVariables.h"
#include "game/simulation/BehaviourTree/StaffTasks.h"
#include "game/stations/Cleaner.h"

namespace Project::GamePlay::BehaviourTree {

void StaffBehaviour::Start() {
    started_ = true;
    Load();
    if (tree_) tree_->Start();
}

// Before Start has run there is no tree to start; afterwards this restarts the one OnDisable
// stopped.
void StaffBehaviour::OnEnable() {
    if (started_ && tree_) tree_->Start();
}

void StaffBehaviour::Update() {
    if (!tree_) return;
    const EatInSystem::Cleaner* cleaner = Owner().TryGetComponent<EatInSystem::Cleaner>();
    // A pause, not a stop: the tree keeps its state until the Cleaner is progressing again.
    if (cleaner && !cleaner->IsProgressing()) return;
    // Bound every tick: the home sets the idle point and the stats after this object has started.
    BindOwnVariables();
    // A tree that has finished is started again, so the behaviour loops.
    if (!tree_->IsRunning()) tree_->Start();
    tree_->Tick();
}

void StaffBehaviour::OnDisable() {
    if (tree_) tree_->Stop();
}

void StaffBehaviour::OnDestroy() {
    if (tree_) tree_->Stop();
}

void StaffBehaviour::Load() {
    if (graph.empty()) return;
    const auto document = engine::Resources::Current().TryLoadJson(graph);
    if (!document) {
        engine::Log::Error("StaffBehaviour " + Owner().Name() + ": no tree at '" + graph + "'");
        return;
    }
    try {
        // Errors thrown while loading, such as an unknown item type, are caught and logged below.
        tree_ = engine::bt::TreeLoader(StaffTasks::Registry()).Load(*document);
    } catch (const std::exception& e) {
        engine::Log::Error("StaffBehaviour " + Owner().Name() + ": " + graph + ": " + e.what());
        return;
    }
    // Set as engine::SceneObject*, the type StaffOwner asks the tree for, and before the tree
    // starts.
    owner_ = &Owner();
    tree_->SetOwner(owner_);
    BindOwnVariables();
}

// Variables the tree does not declare are skipped. Without an idle point, "idlePoint" is the staff
// object itself.
void StaffBehaviour::BindOwnVariables() {
    engine::bt::Blackboard& board = tree_->GetBlackboard();
    const EatInSystem::Cleaner* cleaner = Owner().TryGetComponent<EatInSystem::Cleaner>();
    if (cleaner) {
        if (auto front = board.TryGet<engine::Ref<Carrier>>("frontCarrier"))
            front->Set(engine::Ref<Carrier>(cleaner->FrontCarrier()));
        if (auto back = board.TryGet<engine::Ref<Carrier>>("backCarrier"))
            back->Set(engine::Ref<Carrier>(cleaner->BackCarrier()));
        if (auto idle = board.TryGet<engine::Ref<engine::SceneObject>>("idlePoint"))
            idle->Set(engine::Ref<engine::SceneObject>(cleaner->IdlePoint() ? cleaner->IdlePoint() : &Owner()));
    }
    if (auto self = board.TryGet<engine::Ref<engine::SceneObject>>("self")) self->Set(engine::Ref<engine::SceneObject>(&Owner()));
    if (cleaner)
        if (auto fillingTime = board.TryGet<float>("fillingTime")) fillingTime->Set(cleaner->FillingTime());
}

}  // namespace Project::GamePlay::BehaviourTree
