/*
 * Collects a zone's stations from the objects below its owner into lists of plain pointers, which
 * GetNotEmptyAreaItemFoodStorage then reads. Init has to run before any query, and objects added
 * later are not listed until it runs again.
 */
#include "game/progression/AreaProp.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/LockObject.h"
#include "game/stations/ChefTable.h"
#include "game/stations/ChefTable_Mutiple.h"
#include "game/stations/CleanerHome.h"
#include "game/stations/ProcessingChef.h"
#include "game/stations/SingleStorageGroup.h"
#include "game/stations/EatInTable.h"
#include "game/stations/SingleItemStorage.h"
#include "game/stations/WashUpSink.h"

void AreaProp::Init() {
    // Tables of zones not yet built are inactive and still belong to the zone.
    eatInTables = Owner().GetComponentsInChildren<EatInSystem::EatInTable>(true);
    // Passing false leaves out inactive objects, so sinks and storages that are inactive at this
    // moment are not listed.
    washUpSinks = Owner().GetComponentsInChildren<EatInSystem::WashUpSink>(false);
    singleItemStorages = Owner().GetComponentsInChildren<SingleItemStorage>(false);
    // emplace keeps an existing entry, so without this clear a second Init would hold on to old
    // pointers.
    buildDic.clear();
    for (BuildableObject* build : Owner().GetComponentsInChildren<BuildableObject>(true))
        buildDic.emplace(build->BuildID, build);
    lockObjects = Owner().GetComponentsInChildren<LockObject>(true);
    cleanerHomes = Owner().GetComponentsInChildren<EatInSystem::CleanerHome>(true);
    chefTables = Owner().GetComponentsInChildren<ChefTable>(true);
    chefTablesMutiple = Owner().GetComponentsInChildren<ChefTable_Mutiple>(true);
}

std::vector<SingleItemStorage*> AreaProp::GetNotEmptyAreaItemFoodStorage() const {
    std::vector<SingleItemStorage*> found;
    // Filters out null, empty and already listed storages. Two chefs sharing one output give one
    // entry, and the order of first discovery is kept.
    auto add = [&found](SingleItemStorage* storage) {
        if (storage && !storage->IsEmpty() && std::find(found.begin(), found.end(), storage) == found.end())
            found.push_back(storage);
    };
    for (const ChefTable_Mutiple* kitchen : chefTablesMutiple) {
        for (const auto& chef : kitchen->processingChefList) {
            if (!chef) continue;
            // The flag decides which output is read: a chef with it set gives only its group's
            // members, and nothing if the group is missing.
            if (chef->IsMutipleOutputStorage) {
                if (const SingleStorageGroup* group = chef->outputStorageGroup.Get())
                    for (const auto& member : group->itemStorages) add(member.Get());
            } else {
                add(chef->outputStorage.Get());
            }
        }
    }
    return found;
}
