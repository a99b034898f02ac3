#include "game/progression/AreaProp.h"

#include "engine/core/SceneObject.h"
#include "game/stations/EatInTable.h"
#include "game/stations/SingleItemStorage.h"
#include "game/stations/WashUpSink.h"

void AreaProp::Init() {
    // Tables of zones not yet built are inactive and still belong to the zone.
    eatInTables = Owner().GetComponentsInChildren<EatInSystem::EatInTable>(true);
    washUpSinks = Owner().GetComponentsInChildren<EatInSystem::WashUpSink>(false);
    singleItemStorages = Owner().GetComponentsInChildren<SingleItemStorage>(false);
}
