/*
 * Makes the upgrade and world map components known to the engine's type registry by name.
 */
#include "game/ui/UpgradeMapTypes.h"

#include "engine/data/Reflection.h"
#include "game/stations/UpgradeTable.h"
#include "game/ui/GotoRestaurantPanel.h"
#include "game/ui/RestaurantLabel.h"
#include "game/ui/UpgradeCell_UI.h"
#include "game/ui/UpgradePanel.h"
#include "game/ui/WorldMapPanel.h"

void RegisterUpgradeAndMapTypes() {
    using engine::ComponentTypes;
    ComponentTypes::Register<UpgradeTable>("UpgradeTable");
    ComponentTypes::Register<UpgradePanel>("UpgradePanel");
    ComponentTypes::Register<UpgradeCell_UI>("UpgradeCell_UI");
    // The text is the registered name and is written without the namespace, so renaming the C++
    // type or moving it to another namespace need not change it.
    ComponentTypes::Register<WordMapSystem::WorldMapPanel>("WorldMapPanel");
    ComponentTypes::Register<WordMapSystem::RestaurantLabel>("RestaurantLabel");
    ComponentTypes::Register<WordMapSystem::GotoRestaurantPanel>("GotoRestaurantPanel");
}
