#pragma once
// One build spot of a level's build table, with one entry per build step.
#include <string>
#include <vector>

#include "engine/data/Reflection.h"

class BuildConfig {
public:
    // The step from build level i to i + 1.
    struct BuildLevelConfig {
        double cost = 0;         // cash paid for the step
        int star = 0;            // stars the step grants
        int levelReq = 0;        // stars the player must hold before paying
        bool selectAppearance = false;
        // The cost label's texts and the bubble's sprites and texts, picked by one index across the three.
        std::vector<std::string> costLabelTextGroup;
        std::vector<std::string> bubbleSpriteGroup;
        std::vector<std::string> bubbleLabelTextGroup;

        BuildLevelConfig() = default;
        BuildLevelConfig(double cost, int star, int levelReq, bool selectAppearance, std::vector<std::string> costLabelTextGroup,
                         std::vector<std::string> bubbleSpriteGroup, std::vector<std::string> bubbleLabelTextGroup);
        static void Reflect(engine::Fields<BuildLevelConfig>& f);
    };

    int BuildID = 0;
    int defaultLevel = 0;
    std::vector<BuildLevelConfig> levelConfigs;

    // The step that starts at `level` (0 for an unbuilt spot); throws std::out_of_range past the last step.
    const BuildLevelConfig& GetBuildLevelConfig(int level) const;
    // The spot's highest build level.
    int MaxLevel() const { return static_cast<int>(levelConfigs.size()); }

    static void Reflect(engine::Fields<BuildConfig>& f);
};
