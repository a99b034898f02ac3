/*
 * Binds text names to the stations' component classes and enum values, so that scene and template
 * data can refer to them by string. One function does the work in a straight line: it hands part
 * of the names to two other registration functions, then goes through tables and clean zones,
 * storages, staff and scene props. Nothing is returned or kept here; the results go to
 * ComponentTypes and Enums through static calls. The names must therefore be in place before data
 * that uses them is read.
 */
#include "game/stations/StationsTypes.h"

#include "engine/data/Reflection.h"
#include "game/stations/BubbleRoot.h"
#include "game/stations/CleanZone.h"
#include "game/stations/CleanZoneCleaning.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/UpgradableTable.h"
#include "game/stations/EatInTableStorage.h"
#include "game/stations/NeedBubble.h"
#include "game/stations/NeedBubble_Multiple.h"
#include "game/stations/NormalTableCleaning.h"
#include "game/stations/PaintingCleanZone.h"
#include "game/stations/PlayerTableOrderHandle.h"
#include "game/stations/TableCleanZone.h"
#include "game/stations/TrashCleanZone.h"
#include "game/stations/Carrier.h"
#include "game/stations/CounterStorage.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/Item.h"
#include "game/stations/KitchenTypes.h"
#include "game/stations/Money.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/NormalStorageGiving.h"
#include "game/stations/NormalStorageTaking.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/RandomModelItem.h"
#include "game/stations/SingleStorageGroup.h"
#include "game/stations/TrashCan.h"
#include "game/stations/WashUpSink.h"
#include "game/stations/Cleaner.h"
#include "game/stations/CleanerHome.h"
#include "game/stations/CleanerValueHandle.h"
#include "game/stations/MoneyBurst.h"
#include "game/stations/MoneyStock.h"
#include "game/stations/FaceToCamera.h"
#include "game/stations/HotelAutoDoor.h"
#include "game/stations/RoomCameraControl.h"
#include "game/stations/TrashCanAnim.h"
#include "game/stations/UIPopupOpener.h"

void RegisterStationsTypes() {
    using engine::ComponentTypes;
    using engine::Enums;

    // Item type names and the kitchen types have registration functions of their own, so a name
    // that is not listed below may be bound by one of these two calls.
    RegisterItemTypeNames();
    RegisterKitchenTypes();
    // [SECTION] eat-in tables, clean zones and need bubbles
    Enums::Register<EatInSystem::ChairState>({{"HasCustomer", EatInSystem::ChairState::HasCustomer},
                                              {"Clean", EatInSystem::ChairState::Clean},
                                              {"Dirty", EatInSystem::ChairState::Dirty}});
    // The quoted text is what data has to match, while the enumerator beside it is plain C++.
    // Renaming an enumerator leaves existing data readable as long as its string stays; changing
    // the string breaks data that still holds the old one.
    Enums::Register<EatInSystem::TableState>({{"Table", EatInSystem::TableState::Table},
                                              {"DeckChair", EatInSystem::TableState::DeckChair},
                                              {"PoolTable", EatInSystem::TableState::PoolTable},
                                              {"InWaterTable", EatInSystem::TableState::InWaterTable}});
    Enums::Register<NeedBubble_Multiple::ShowType>(
        {{"OnlyResidueCount", NeedBubble_Multiple::ShowType::OnlyResidueCount},
         {"MaxCountAndCurCount", NeedBubble_Multiple::ShowType::MaxCountAndCurCount}});
    Enums::Register<BubbleRoot::BubbleType>({{"Icon_Description", BubbleRoot::BubbleType::Icon_Description},
                                             {"Description", BubbleRoot::BubbleType::Description}});
    // The template argument picks the class and the string is its name in data. Both are written
    // by hand, so a mismatch between them compiles without complaint and would bind the name to
    // the wrong class.
    ComponentTypes::Register<BubbleRoot>("BubbleRoot");
    ComponentTypes::Register<NeedBubble_Multiple>("NeedBubble_Multiple");
    ComponentTypes::Register<NeedBubble>("NeedBubble");
    // A base class and its derived classes are registered separately. TableCleanZone derives from
    // CleanZone, yet it needs its own entry to be found under its own name.
    ComponentTypes::Register<CleanZone>("CleanZone");
    ComponentTypes::Register<PaintingCleanZone>("PaintingCleanZone");
    ComponentTypes::Register<TableCleanZone>("TableCleanZone");
    ComponentTypes::Register<TrashCleanZone>("TrashCleanZone");
    ComponentTypes::Register<CleanZoneCleaning>("CleanZoneCleaning");
    // The namespace is left out of the name: EatInSystem::NormalTableCleaning is just
    // "NormalTableCleaning" in data. Component names therefore have to differ even between classes
    // of different namespaces.
    ComponentTypes::Register<EatInSystem::NormalTableCleaning>("NormalTableCleaning");
    ComponentTypes::Register<EatInSystem::EatInChair>("EatInChair");
    ComponentTypes::Register<EatInSystem::EatInTableStorage>("EatInTableStorage");
    ComponentTypes::Register<EatInSystem::PlayerTableOrderHandle>("PlayerTableOrderHandle");
    ComponentTypes::Register<EatInSystem::EatInTable>("EatInTable");
    ComponentTypes::Register<EatInSystem::UpgradableTable>("UpgradableTable");
    Enums::Register<StorageEffectType>({{"Taking", StorageEffectType::Taking}, {"Giving", StorageEffectType::Giving}});
    Enums::Register<StorageItemPlaceType>(
        {{"Stack", StorageItemPlaceType::Stack}, {"Config", StorageItemPlaceType::Config}});
    // These values carry the names of two static moves of the same class: growing in place at the
    // slot in 0.3 s, or flying to it in an arc in 0.4 s.
    Enums::Register<StorageItemMoveHandle::EffectType>(
        {{"InstantiateInTarget", StorageItemMoveHandle::EffectType::InstantiateInTarget},
         {"PositionFlyToTarget", StorageItemMoveHandle::EffectType::PositionFlyToTarget}});
    // "BackCarrier" and "FrontCarrier" occur again in WashUpSink::RecycleType below. Each list
    // belongs to its own enum type, so the same text has to be read against the type it is meant
    // for.
    Enums::Register<NormalStorageTaking::PlayerCarrierType>(
        {{"BackCarrier", NormalStorageTaking::PlayerCarrierType::BackCarrier},
         {"FrontCarrier", NormalStorageTaking::PlayerCarrierType::FrontCarrier}});

    ComponentTypes::Register<Item>("Item");
    ComponentTypes::Register<Money>("Money");
    ComponentTypes::Register<RandomModelItem>("RandomModelItem");
    // The base class can be named in data too, but its own Store does nothing; storing items takes
    // a derived class that overrides it.
    ComponentTypes::Register<Storage>("Storage");
    ComponentTypes::Register<Carrier>("Carrier");
    ComponentTypes::Register<PlayerCarrier>("PlayerCarrier");
    ComponentTypes::Register<NormalStorage>("NormalStorage");
    // A group is a plain component and not a Storage: it refers to its member storages, so those
    // need components of their own.
    ComponentTypes::Register<SingleStorageGroup>("SingleStorageGroup");
    ComponentTypes::Register<NormalStorageGiving>("NormalStorageGiving");
    ComponentTypes::Register<NormalStorageTaking>("NormalStorageTaking");
    ComponentTypes::Register<TrashCan>("TrashCan");
    ComponentTypes::Register<CounterStorage>("CounterStorage");
    ComponentTypes::Register<Counter_Marvok>("Counter_Marvok");
    Enums::Register<EatInSystem::WashUpSink::RecycleType>(
        {{"FrontCarrier", EatInSystem::WashUpSink::RecycleType::FrontCarrier},
         {"BackCarrier", EatInSystem::WashUpSink::RecycleType::BackCarrier},
         {"AllCarrier", EatInSystem::WashUpSink::RecycleType::AllCarrier}});
    ComponentTypes::Register<EatInSystem::WashUpSink>("WashUpSink");
    // [SECTION] staff
    Enums::Register<EatInSystem::CleanerType>({{"TrashCleaner", EatInSystem::CleanerType::TrashCleaner},
                                               {"ChefTableOrder", EatInSystem::CleanerType::ChefTableOrder},
                                               {"OrderAndCarrier", EatInSystem::CleanerType::OrderAndCarrier}});
    ComponentTypes::Register<EatInSystem::Cleaner>("Cleaner");
    ComponentTypes::Register<EatInSystem::CleanerHome>("CleanerHome");
    ComponentTypes::Register<EatInSystem::CleanerValueHandle>("CleanerValueHandle");
    ComponentTypes::Register<MoneyStock>("MoneyStock");
    ComponentTypes::Register<MoneyBurst>("MoneyBurst");
    ComponentTypes::Register<HotelAutoDoor>("HotelAutoDoor");
    // [SECTION] scene props
    ComponentTypes::Register<TrashCanAnim>("TrashCanAnim");
    // A new component needs its header included above and one line here, with the class as
    // template argument and the exact text that data uses.
    ComponentTypes::Register<UIPopupOpener>("UIPopupOpener");
    ComponentTypes::Register<FaceToCamera>("FaceToCamera");
    ComponentTypes::Register<RoomCameraControl>("RoomCameraControl");
}
