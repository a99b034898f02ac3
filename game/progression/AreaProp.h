#pragma once
// One zone of a level: gathers the zone's stations from the objects below it so the simulation can
// ask for the tables or the food storages of one zone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "game/progression/Area.h"
#include "game/stations/ItemType.h"

class SingleItemStorage;
namespace EatInSystem {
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

    // Collects the zone's stations; the scene registry calls it once at level start.
    void Init();
    const std::vector<ItemType>& GetAreaItemTypes() const { return areaFoodType; }

    static void Reflect(engine::Fields<AreaProp>& f) {
        f.Field("area", &AreaProp::area)
            .Field("areaFoodType", &AreaProp::areaFoodType)
            .Field("canOrderCustomerBuildIdList", &AreaProp::canOrderCustomerBuildIdList);
    }
};
