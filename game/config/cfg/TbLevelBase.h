#pragma once
// The per-level table: one LevelBase row per level, keyed by levelId.
#include "game/config/cfg/DataTable.h"
#include "game/config/cfg/LevelBase.h"

namespace cfg::global {

class TbLevelBase : public DataTable<LevelBase> {
public:
    TbLevelBase(const engine::Json& doc, std::string file = "global_tblevelbase")
        : DataTable(doc, std::move(file), "levelId", &LevelBase::LevelId) {}
};

}  // namespace cfg::global
