#pragma once
// Lookups the staff tasks share: the asker's tables (its own list, else its area's), its position.
#include <vector>

#include "engine/core/Transform.h"

namespace EatInSystem {
class Cleaner;
class EatInTable;
}  // namespace EatInSystem

namespace Project::GamePlay::BehaviourTree {

struct StaffQueries {
    // The live tables of the asker's own list; empty when it has none.
    static std::vector<EatInSystem::EatInTable*> OwnTables(const EatInSystem::Cleaner& cleaner);
    static EatInSystem::EatInTable* NeedServeTable(const EatInSystem::Cleaner& cleaner);
    static EatInSystem::EatInTable* NeedCleanTable(const EatInSystem::Cleaner& cleaner);
    static EatInSystem::EatInTable* NeedTakeTrashTable(const EatInSystem::Cleaner& cleaner);
    // Where the table's staff stand: its cleaner point, else the table itself.
    static engine::SceneObject& StaffPoint(EatInSystem::EatInTable& table);
    static bool ClaimedBy(const EatInSystem::EatInTable& table, const EatInSystem::Cleaner& cleaner);
    static void ReleaseIfClaimedBy(EatInSystem::EatInTable& table, const EatInSystem::Cleaner& cleaner);
};

}  // namespace Project::GamePlay::BehaviourTree
