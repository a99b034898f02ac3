/*
 * Hands the engine's ComponentTypes table each station class together with a text name, in one
 * straight run with no branches and no state of its own. The class comes from the template
 * argument and the name from the string, so the two are tied together here and nowhere else in the
 * function. A component class that has to be found by its name needs a line here and its header
 * among the includes.
 */
#include "game/stations/KitchenTypes.h"

#include "engine/data/Reflection.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/stations/BarCleanerRequestHandler.h"
#include "game/stations/ChefTable.h"
#include "game/stations/ChefTable_Cook.h"
#include "game/stations/ChefTable_Mutiple.h"
#include "game/stations/DetergentProductHouse.h"
#include "game/stations/DetergentProductStorage.h"
#include "game/stations/DetergentStorageGiving.h"
#include "game/stations/ItemConverter.h"
#include "game/stations/ItemConveyor.h"
#include "game/stations/ItemNormalStorage.h"
#include "game/stations/ItemSpawner.h"
#include "game/stations/ProcessingChef.h"
#include "game/stations/ProcessingInputGiving.h"
#include "game/stations/ProcessingInputStorage.h"
#include "game/stations/ProcessingOutputStorage.h"
#include "game/stations/ProcessingTable.h"
#include "game/stations/ProcessingTableVisiable.h"
#include "game/stations/ProductionHouse.h"
#include "game/stations/ProductionMachine.h"
#include "game/stations/TakeOutStorage.h"
#include "game/stations/TakeOutTable.h"

void RegisterKitchenTypes() {
    using engine::ComponentTypes;
    // The string is independent of the C++ identifier: renaming the class leaves the registered
    // name as it was, and editing the string changes the name even though the code still compiles.
    ComponentTypes::Register<ProcessingChef>("ProcessingChef");
    ComponentTypes::Register<ChefTable>("ChefTable");
    ComponentTypes::Register<ChefTable_Cook>("ChefTable_Cook");
    // The spelling matches the class name letter for letter, as does ProcessingTableVisiable
    // below. Correcting one side alone would make the class and its registered name differ.
    ComponentTypes::Register<ChefTable_Mutiple>("ChefTable_Mutiple");
    ComponentTypes::Register<TakeOutStorage>("TakeOutStorage");
    ComponentTypes::Register<TakeOutTable>("TakeOutTable");
    ComponentTypes::Register<ItemSpawner>("ItemSpawner");
    ComponentTypes::Register<ItemConverter>("ItemConverter");
    ComponentTypes::Register<ItemNormalStorage>("ItemNormalStorage");
    ComponentTypes::Register<ItemConveyor>("ItemConveyor");
    ComponentTypes::Register<ProductionMachine>("ProductionMachine");
    ComponentTypes::Register<ProductionHouse>("ProductionHouse");
    ComponentTypes::Register<TakeOutCustomer>("TakeOutCustomer");
    ComponentTypes::Register<DetergentProductStorage>("DetergentProductStorage");
    ComponentTypes::Register<DetergentStorageGiving>("DetergentStorageGiving");
    ComponentTypes::Register<DetergentProductHouse>("DetergentProductHouse");
    ComponentTypes::Register<BarCleanerRequestHandler>("BarCleanerRequestHandler");
    ComponentTypes::Register<ProcessingInputStorage>("ProcessingInputStorage");
    ComponentTypes::Register<ProcessingInputGiving>("ProcessingInputGiving");
    ComponentTypes::Register<ProcessingOutputStorage>("ProcessingOutputStorage");
    ComponentTypes::Register<ProcessingTableVisiable>("ProcessingTableVisiable");
    ComponentTypes::Register<ProcessingTable>("ProcessingTable");
    // No include above is named after this class, so its declaration arrives through one of the
    // other headers. Removing an include that looks unneeded can break this line.
    ComponentTypes::Register<ProcessingTable_Choose>("ProcessingTable_Choose");
}
