#pragma once
// Freezing and releasing a walker as a whole: movement and turning together. Used on the player
// around dialogs, camera shots and tutorial steps.
namespace Project::Helper::EcsComponentHelper {

struct CombineHelper {
    // true removes StopMove and StopRotate, false adds both; either only when needed.
    static void EnableMove(int entityId, bool enable);
};

}  // namespace Project::Helper::EcsComponentHelper
