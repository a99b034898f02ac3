/*
 * Registers component types under the names that scenes and templates use, together with the
 * fields that can be filled from that data. A type gets its field list either from its own Reflect
 * function, as Player does, or from a lambda passed here. An empty lambda registers a type that
 * has no fields to load.
 */
#include "game/simulation/PlayerTypes.h"

#include "engine/data/Reflection.h"
#include "game/framework/CameraController.h"
#include "game/framework/FlyObject.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/progression/PlayerValueHandle.h"
#include "game/simulation/BikeContainer.h"
#include "game/simulation/NavLevel.h"
#include "game/simulation/Player.h"
#include "game/simulation/PlayerInputListener.h"
#include "game/simulation/SkinController.h"
#include "game/simulation/UnitAgent.h"
#include "game/simulation/UnitAnim.h"
#include "game/simulation/UnitMove.h"
#include "game/simulation/UnitRotate.h"

// Has to run before scenes or templates that use these names are read. The strings are part of the
// data format, so renaming one breaks the data that mentions it.
void RegisterPlayerTypes() {
    using engine::ComponentTypes;
    RegisterBikeNames();
    // Lets data give a camera type by name instead of by number, so reordering the enumerators
    // does not change what existing data means.
    engine::Enums::Register<CameraType>(
        {{"Main", CameraType::Main}, {"Tutorial", CameraType::Tutorial}, {"Aim", CameraType::Aim}});
    ComponentTypes::Register<Player>("Player");
    ComponentTypes::Register<PlayerInputListener>("PlayerInputListener", [](engine::Fields<PlayerInputListener>&) {});
    ComponentTypes::Register<PlayerValueHandle>("PlayerValueHandle", [](engine::Fields<PlayerValueHandle>&) {});
    ComponentTypes::Register<GlobalValueHandle>("GlobalValueHandle", [](engine::Fields<GlobalValueHandle>&) {});
    ComponentTypes::Register<BikeContainer>("BikeContainer");
    ComponentTypes::Register<NavLevel>("NavLevel", [](engine::Fields<NavLevel>&) {});
    ComponentTypes::Register<UnitMove>("UnitMove");
    ComponentTypes::Register<UnitRotate>("UnitRotate");
    ComponentTypes::Register<UnitAgent>("UnitAgent", [](engine::Fields<UnitAgent>& f) {
        f.Field("unitMove", &UnitAgent::unitMove).Field("unitRotate", &UnitAgent::unitRotate);
    });
    // Lists the inherited UnitAgent fields again, because this registration has its own field
    // list; a field added to UnitAgent's lambda must be added here too.
    ComponentTypes::Register<UnitAgentSeeker>("UnitAgentSeeker", [](engine::Fields<UnitAgentSeeker>& f) {
        f.Field("unitMove", &UnitAgent::unitMove).Field("unitRotate", &UnitAgent::unitRotate);
    });
    ComponentTypes::Register<UnitAnim>("UnitAnim", [](engine::Fields<UnitAnim>&) {});
    ComponentTypes::Register<SkinController>("SkinController");
    ComponentTypes::Register<CameraController>("CameraController");
    ComponentTypes::Register<FlyObject>("FlyObject", [](engine::Fields<FlyObject>&) {});
}
