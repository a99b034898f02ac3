/*
 * Ties each progression component class to the string by which scenes and templates name it.
 */
#include "game/progression/ProgressionTypes.h"

#include "engine/data/Reflection.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/BuildableObject_Scelect.h"
#include "game/progression/CostLabel.h"
#include "game/progression/EatInTableBuildLock.h"
#include "game/progression/LockObject.h"
#include "game/progression/NormalBuildObj.h"
#include "game/progression/NormalLockObj.h"
#include "game/progression/RVTableBuildLock.h"
#include "game/progression/SelectBuild.h"
#include "game/progression/TimeFillLabel.h"

void RegisterProgressionTypes() {
    using engine::ComponentTypes;
    // The strings are looked up from data, so they must match it letter for letter, including
    // spellings such as "BuildableObject_Scelect". Renaming a class here is harmless to that data
    // only while its string stays the same.
    ComponentTypes::Register<CostLabel>("CostLabel");
    ComponentTypes::Register<BuildableObject>("BuildableObject");
    ComponentTypes::Register<LockObject>("LockObject");
    ComponentTypes::Register<NormalLockObj>("NormalLockObj");
    ComponentTypes::Register<EatInTableBuildLock>("EatInTableBuildLock");
    ComponentTypes::Register<RVTableBuildLock>("RVTableBuildLock");
    ComponentTypes::Register<NormalBuildObj>("NormalBuildObj");
    ComponentTypes::Register<TimeFillLabel>("TimeFillLabel");
    ComponentTypes::Register<BuildableObject_Scelect>("BuildableObject_Scelect");
    ComponentTypes::Register<SelectBuild>("SelectBuild");
}
