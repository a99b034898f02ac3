#pragma once
// One zone of a level: gathers the zone's stations from the objects below it so the simulation can
// ask for the tables or the food storages of one zone.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "game/progression/Area.h"
#include "game/stations/ItemType.h"

class BuildableObject;
class ChefTable;
class ChefTable_Mutiple;
class LockObject;
class SingleItemStorage;
namespace EatInSystem {
class CleanerHome;
class EatInTable;
class WashUpSink;
}  // namespace EatInSystem

class AreaProp : public engine::Component {
public:
    Area area = Area::StartArea;
    // The foods customers of this zone may order.
    std::vector<ItemType> areaFoodType;
    // Build ids that must all be built before table-order customers are created in this zone.
    std::vector<int> canOrderCustomerBuildIdList;

    // Filled by Init, each in scene order below the zone's object (inactive tables included).
    std::vector<EatInSystem::EatInTable*> eatInTables;
    std::vector<EatInSystem::WashUpSink*> washUpSinks;
    std::vector<SingleItemStorage*> singleItemStorages;
    std::map<int, BuildableObject*> buildDic;  // by BuildID; the first spot of an id wins
    std::vector<LockObject*> lockObjects;
    std::vector<EatInSystem::CleanerHome*> cleanerHomes;
    std::vector<ChefTable*> chefTables;
    std::vector<ChefTable_Mutiple*> chefTablesMutiple;

    // Collects the zone's stations; the scene registry calls it once at level start.
    void Init();
    const std::vector<ItemType>& GetAreaItemTypes() const { return areaFoodType; }
    // The food outputs of the zone's multi-chef kitchens that hold something, each once, in kitchen
    // and chef order (a chef with an output group gives each non-empty member).
    std::vector<SingleItemStorage*> GetNotEmptyAreaItemFoodStorage() const;

    static void Reflect(engine::Fields<AreaProp>& f) {
        f.Field("area", &AreaProp::area)
            .Field("areaFoodType", &AreaProp::areaFoodType)
            .Field("canOrderCustomerBuildIdList", &AreaProp::canOrderCustomerBuildIdList);
    }
};
