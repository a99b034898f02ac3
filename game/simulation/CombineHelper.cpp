/*
 * Switches movement and turning in one call, by adding or removing the stop marks of both helpers,
 * so that a caller does not freeze one and forget the other.
 */
#include "game/simulation/CombineHelper.h"

#include "game/simulation/MoveHelper.h"
#include "game/simulation/RotateHelper.h"

namespace Project::Helper::EcsComponentHelper {

void CombineHelper::EnableMove(int entityId, bool enable) {
    if (enable) {
        MoveHelper::DelStopMove(entityId);
        RotateHelper::DelStopRotate(entityId);
    } else {
        MoveHelper::AddStopMove(entityId);
        RotateHelper::AddStopRoate(entityId);
    }
}

}  // namespace Project::Helper::EcsComponentHelper
