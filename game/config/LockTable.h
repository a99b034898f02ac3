#pragma once
// The locks of a level (variants A and B per level), indexed by lock id on first use.
#include <unordered_map>
#include <vector>

#include "engine/data/Reflection.h"

class LockConfig {
public:
    struct BuildReq {
        int buildID = 0;
        int buildLevel = 0;  // the level that build must have reached
        static void Reflect(engine::Fields<BuildReq>& f);
    };

    int LockId = 0;
    int starReq = 0;  // star count required
    int levelReq = 0;
    std::vector<BuildReq> buildReqs;
    float focusDuration = 0;  // seconds the camera holds on the lock when it opens

    static void Reflect(engine::Fields<LockConfig>& f);
};

class LockTable {
public:
    std::vector<LockConfig> LockConfigs;
    std::unordered_map<int, const LockConfig*> LockDict;
    bool IsInitialized = false;
    std::string assetFile;  // the file read, named by failed lookups

    void LoadDict();
    // Throws std::out_of_range for an id the table lacks.
    const LockConfig& GetLockConfig(int lockId) const;

    static void Reflect(engine::Fields<LockTable>& f);
};
