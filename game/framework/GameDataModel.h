#pragma once
// Per level: the levels whose reward has not been claimed yet, oldest first.
#include <deque>
#include <vector>

#include "game/framework/ModelBase.h"

class GameDataModel : public ModelBase {
public:
    struct InGameData {
        std::deque<int> notGetRewardLevelQueue;
        std::vector<int> notGetRewardLevelList;
    };

    void Save() override;
    void Load() override;

    InGameData& GameData() { return data_; }
    void EqueueNotGetRewardLevel(int level);
    // Removes and returns the oldest level; throws when none is left.
    int DequeueNotGetRewardLevel();

private:
    InGameData data_;
};

void to_json(nlohmann::json& j, const GameDataModel::InGameData& d);
void from_json(const nlohmann::json& j, GameDataModel::InGameData& d);
