#pragma once
// One game level's build records, each stored on its own under the model's instance id followed by
// "BuildDataKey" and the build id ("NULLBuildDataKey1001" on level 1); records load on first use.
#include <map>
#include <string>

#include "game/framework/ModelBase.h"
#include "game/progression/BuildData.h"

class BuildDataModel : public ModelBase {
public:
    static constexpr const char* BUILD_DATA_KEY = "BuildDataKey";

    // The current game level's model.
    static BuildDataModel& Current();

    void Save() override;
    void Load() override {}

    // The cached record, read on first use; nothing stored gives a new record (CurLevel -1).
    BuildData& GetData(int buildId);
    void SaveData(int buildId);

private:
    std::map<int, BuildData> buildDataDict_;
};
