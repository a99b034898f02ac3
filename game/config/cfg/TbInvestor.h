#pragma once
// The investor table: one InvestorConfig row per investor build spot, keyed by id.
#include "game/config/cfg/DataTable.h"
#include "game/config/cfg/InvestorConfig.h"

namespace cfg::build {

class TbInvestor : public DataTable<InvestorConfig> {
public:
    TbInvestor(const engine::Json& doc, std::string file = "build_tbinvestor")
        : DataTable(doc, std::move(file), "id", &InvestorConfig::Id) {}
};

}  // namespace cfg::build
