/*
 * Loads both tables, then resolves their references. The loader gets the bare table name, while a
 * folder "cfg" makes error messages say "cfg/build_tbinvestor.json".
 */
#include "game/config/cfg/Tables.h"

namespace cfg {

Tables::Tables(const Loader& loader, const std::string& folder) {
    // Messages name the file itself.
    auto name = [&](const char* file) { return (folder.empty() ? std::string(file) : folder + "/" + file) + ".json"; };
    tbInvestor_ = std::make_unique<build::TbInvestor>(loader("build_tbinvestor"), name("build_tbinvestor"));
    tbLevelBase_ = std::make_unique<global::TbLevelBase>(loader("global_tblevelbase"), name("global_tblevelbase"));
    // Runs only after both tables have been constructed.
    tbInvestor_->ResolveRef();
    tbLevelBase_->ResolveRef();
}

}  // namespace cfg
