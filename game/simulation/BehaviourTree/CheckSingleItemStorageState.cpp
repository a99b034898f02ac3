/*
 * Puts the chosen test to the storage and turns a match with the wanted answer into Success.
 */
#include "game/simulation/BehaviourTree/CheckSingleItemStorageState.h"

#include "game/stations/SingleItemStorage.h"

namespace Project::GamePlay::BehaviourTree {

engine::bt::TaskStatus CheckSingleItemStorageState::OnUpdate() {
    const SingleItemStorage* storage = singleItemStorage.Get().Get();
    // No storage means Failure for both values of judgeState, so absence never counts as "not
    // empty".
    if (!storage) return engine::bt::TaskStatus::Failure;
    bool answer = false;
    switch (state) {
        case StateType::Full: answer = storage->IsFull(); break;
        case StateType::Empty: answer = storage->IsEmpty(); break;
        default: return engine::bt::TaskStatus::Failure;
    }
    // With Empty and judgeState false, a stocked storage gives false == false, hence Success.
    return answer == judgeState ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace Project::GamePlay::BehaviourTree
