/*
 * Answers which table a staff member should attend to and who has claimed it. A Cleaner with its
 * own serving list is limited to those tables; one without searches its service area. The choice
 * among candidates is left to CustomerManager.
 */
#include "game/simulation/BehaviourTree/StaffQueries.h"

#include "game/simulation/CustomerManager.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"

namespace Project::GamePlay::BehaviourTree {

using EatInSystem::Cleaner;
using EatInSystem::EatInTable;

std::vector<EatInTable*> StaffQueries::OwnTables(const Cleaner& cleaner) {
    std::vector<EatInTable*> tables;
    // Destroyed tables read as null and are dropped.
    for (const auto& table : cleaner.servingTables)
        if (table) tables.push_back(table.Get());
    return tables;
}

EatInTable* StaffQueries::NeedServeTable(const Cleaner& cleaner) {
    // The test is on the raw list: two listed tables that are both destroyed give an empty search,
    // not a search of the area.
    if (!cleaner.servingTables.empty()) return CustomerManager::GetNeedServeTable(OwnTables(cleaner));
    return CustomerManager::GetNeedServeTable(cleaner.serviceArea);
}

EatInTable* StaffQueries::NeedCleanTable(const Cleaner& cleaner) {
    if (!cleaner.servingTables.empty()) return CustomerManager::GetNeedCleanDirtyTable(OwnTables(cleaner));
    return CustomerManager::GetNeedCleanDirtyTable(cleaner.serviceArea);
}

EatInTable* StaffQueries::NeedTakeTrashTable(const Cleaner& cleaner) {
    const engine::Transform& asker = cleaner.Owner().GetTransform();
    if (!cleaner.servingTables.empty()) {
        const std::vector<EatInTable*> own = OwnTables(cleaner);
        return CustomerManager::GetNeedTakeTrashNearestTable(asker, &own);
    }
    return CustomerManager::GetNeedTakeTrashNearestTable(asker, cleaner.serviceArea);
}

engine::SceneObject& StaffQueries::StaffPoint(EatInTable& table) {
    return table.cleanerTrans ? *table.cleanerTrans.Get() : table.Owner();
}

// Claims are compared by staff object, which is what SetTableAssistant stores.
bool StaffQueries::ClaimedBy(const EatInTable& table, const Cleaner& cleaner) {
    return table.serveAssistant.Get() == &cleaner.Owner();
}

// A claim held by another staff member is left alone.
void StaffQueries::ReleaseIfClaimedBy(EatInTable& table, const Cleaner& cleaner) {
    if (ClaimedBy(table, cleaner)) table.serveAssistant.Reset(nullptr);
}

}  // namespace Project::GamePlay::BehaviourTree
