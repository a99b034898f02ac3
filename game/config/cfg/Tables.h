#pragma once
// The generated configuration tables, built once at start-up from a loader that turns a file name
// ("build_tbinvestor", "global_tblevelbase") into its parsed JSON document.
#include <functional>
#include <memory>
#include <string>

#include "game/config/cfg/TbInvestor.h"
#include "game/config/cfg/TbLevelBase.h"

namespace cfg {

class Tables {
public:
    using Loader = std::function<engine::Json(const std::string& fileName)>;

    // `folder` only prefixes the file names in error messages. Any fault of a table throws.
    explicit Tables(const Loader& loader, const std::string& folder = "");

    const build::TbInvestor& TbInvestor() const { return *tbInvestor_; }
    const global::TbLevelBase& TbLevelBase() const { return *tbLevelBase_; }

private:
    std::unique_ptr<build::TbInvestor> tbInvestor_;
    std::unique_ptr<global::TbLevelBase> tbLevelBase_;
};

}  // namespace cfg
