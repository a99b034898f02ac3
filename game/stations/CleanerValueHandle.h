#pragma once
// Applies the per-restaurant skills and the skill-tree skills to the home's staff member.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/progression/AttributeModifier.h"
#include "game/config/CleanerStat.h"
#include "game/stations/Cleaner.h"

namespace Project::GamePlay {
class Entity;
}

namespace EatInSystem {

class Cleaner;

class CleanerValueHandle : public engine::Component {
public:
    using SkillValue = std::function<double()>;

    engine::Ref<Cleaner> cleaner;

    // Hears the per-restaurant skill announcements while active.
    void OnEnable() override;
    void OnDisable() override;

    // The staff member of the CleanerHome on the same object, looked up on first use.
    Cleaner* GetCleaner();
    AttributeModifier<CleanerStat>* AssistantStat();
    Project::GamePlay::Entity* Entity();

    // Modifiers named "SelectSkill..." and "UpgradeTreeSkill..." respectively.
    void SetSkillData(int skillName, SkillValue value);
    void SetUpgradeTreeSkillData(int skillName, SkillValue value);
};

}  // namespace EatInSystem
