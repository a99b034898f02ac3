#include "game/stations/StationsTypes.h"

#include "engine/data/Reflection.h"
#include "game/stations/Carrier.h"
#include "game/stations/CounterStorage.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/Item.h"
#include "game/stations/Money.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/NormalStorageGiving.h"
#include "game/stations/NormalStorageTaking.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/RandomModelItem.h"
#include "game/stations/SingleStorageGroup.h"
#include "game/stations/StorageRefiller.h"
#include "game/stations/TrashCan.h"

void RegisterStationsTypes() {
    using engine::ComponentTypes;
    using engine::Enums;

    RegisterItemTypeNames();
    Enums::Register<StorageEffectType>({{"Taking", StorageEffectType::Taking}, {"Giving", StorageEffectType::Giving}});
    Enums::Register<StorageItemPlaceType>(
        {{"Stack", StorageItemPlaceType::Stack}, {"Config", StorageItemPlaceType::Config}});
    Enums::Register<StorageItemMoveHandle::EffectType>(
        {{"InstantiateInTarget", StorageItemMoveHandle::EffectType::InstantiateInTarget},
         {"PositionFlyToTarget", StorageItemMoveHandle::EffectType::PositionFlyToTarget}});
    Enums::Register<NormalStorageTaking::PlayerCarrierType>(
        {{"BackCarrier", NormalStorageTaking::PlayerCarrierType::BackCarrier},
         {"FrontCarrier", NormalStorageTaking::PlayerCarrierType::FrontCarrier}});

    ComponentTypes::Register<Item>("Item");
    ComponentTypes::Register<Money>("Money");
    ComponentTypes::Register<RandomModelItem>("RandomModelItem");
    ComponentTypes::Register<Storage>("Storage");
    ComponentTypes::Register<Carrier>("Carrier");
    ComponentTypes::Register<PlayerCarrier>("PlayerCarrier");
    ComponentTypes::Register<NormalStorage>("NormalStorage");
    ComponentTypes::Register<SingleStorageGroup>("SingleStorageGroup");
    ComponentTypes::Register<NormalStorageGiving>("NormalStorageGiving");
    ComponentTypes::Register<NormalStorageTaking>("NormalStorageTaking");
    ComponentTypes::Register<TrashCan>("TrashCan");
    ComponentTypes::Register<StorageRefiller>("StorageRefiller");
    ComponentTypes::Register<CounterStorage>("CounterStorage");
    ComponentTypes::Register<Counter_Marvok>("Counter_Marvok");
}
