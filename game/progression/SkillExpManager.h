#pragma once
// The entry point through which rewards and the player's carrier add experience, and the
// holder of the experience table (variant by the A/B test Build).
#include "engine/core/Component.h"

class LevelExperienceConfig;

namespace SkillExpSystem {

class SkillExpManager : public engine::Component {
public:
    // The object "SkillExpManager" kept across scene loads, made on first use when missing.
    static SkillExpManager& Instance();

    // "Configs/Global/SkillExperienceConfigA" in group A, else ...B; null when the asset is missing.
    const LevelExperienceConfig* ExperienceConfig();
    // Adds experience to the player (ExperienceSystem), which passes the levels it reaches; an
    // amount of 0 or less changes nothing.
    void AddExperience(int experience);
    // 0 < level < MaxLevel.
    bool IsLevelVaild(int level);
    // The span of a valid level (its requirement minus the previous one's); 0 and false otherwise.
    bool TryGetLevelExperienceValue(int level, int& exp);

private:
    const LevelExperienceConfig* expConfig_ = nullptr;
    bool loaded_ = false;
};

}  // namespace SkillExpSystem
