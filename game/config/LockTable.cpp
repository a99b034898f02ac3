/*
 * Maps the lock rows to named fields and serves them by id through a dictionary of pointers into
 * LockConfigs. LoadDict has to run after the rows are read and before GetLockConfig, which does
 * not build the index itself.
 */
#include "game/config/LockTable.h"

#include <stdexcept>
#include <string>

#include "engine/data/DataError.h"

void LockConfig::BuildReq::Reflect(engine::Fields<BuildReq>& f) {
    f.Field("buildID", &BuildReq::buildID).Field("buildLevel", &BuildReq::buildLevel);
}

void LockConfig::Reflect(engine::Fields<LockConfig>& f) {
    f.Field("LockId", &LockConfig::LockId)
        .Field("starReq", &LockConfig::starReq)
        .Field("levelReq", &LockConfig::levelReq)
        .Field("buildReqs", &LockConfig::buildReqs)
        .Field("focusDuration", &LockConfig::focusDuration);
}

void LockTable::LoadDict() {
    IsInitialized = true;
    LockDict.clear();
    // The dictionary points at the elements of LockConfigs, so rows must not be added or removed
    // while it is in use. emplace returns false for a key that is already there, which is how a
    // repeated id is found.
    for (const LockConfig& row : LockConfigs)
        if (!LockDict.emplace(row.LockId, &row).second)
            throw engine::DataError(assetFile + ": key 'LockId': the lock id " + std::to_string(row.LockId) + " has two rows");
}

const LockConfig& LockTable::GetLockConfig(int lockId) const {
    auto it = LockDict.find(lockId);
    if (it == LockDict.end()) throw std::out_of_range(assetFile + ": key 'LockId': no row with " + std::to_string(lockId));
    return *it->second;
}

void LockTable::Reflect(engine::Fields<LockTable>& f) { f.Field("LockConfigs", &LockTable::LockConfigs); }
