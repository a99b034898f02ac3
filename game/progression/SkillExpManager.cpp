/*
 * Finds or creates the scene object that carries the experience component, and answers questions
 * about level spans from a table chosen by A/B group. The table is loaded on first request and its
 * pointer kept. Adding experience does not touch that table but is forwarded to ExperienceSystem.
 */
#include "game/progression/SkillExpManager.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/config/ConfigAssets.h"
#include "game/framework/ABTestKey.h"
#include "game/framework/ABTestManager.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/LevelExperienceConfig.h"

namespace SkillExpSystem {

SkillExpManager& SkillExpManager::Instance() {
    engine::SceneObject* object = engine::SceneObject::Find("SkillExpManager");
    // An object already being destroyed is passed over, so callers do not receive a manager that
    // is about to vanish.
    if (object && !object->IsDestroying())
        if (auto* manager = object->TryGetComponent<SkillExpManager>()) return *manager;
    engine::SceneObject& created = engine::SceneObject::Create("SkillExpManager");
    created.DontDestroyOnLoad();
    return created.AddComponent<SkillExpManager>();
}

const LevelExperienceConfig* SkillExpManager::ExperienceConfig() {
    if (!loaded_) {
        // Marked before loading, so a missing asset is logged once and the group is read only once
        // per component.
        loaded_ = true;
        const char* path = ABTest::ABTestManager::GetABTest(ABTestKey::Build) ? "Configs/Global/SkillExperienceConfigA"
                                                                               : "Configs/Global/SkillExperienceConfigB";
        expConfig_ = ConfigAssets::TryLoad<LevelExperienceConfig>(path).get();
        if (!expConfig_) engine::Log::Error(std::string("SkillExpManager: no experience table at ") + path);
    }
    return expConfig_;
}

void SkillExpManager::AddExperience(int experience) {
    if (experience > 0) ExperienceSystem::AddExperience(experience);
}

bool SkillExpManager::IsLevelVaild(int level) {
    const LevelExperienceConfig* table = ExperienceConfig();
    return table && level > 0 && level < table->MaxLevel();
}

bool SkillExpManager::TryGetLevelExperienceValue(int level, int& exp) {
    if (!IsLevelVaild(level)) {
        exp = 0;
        return false;
    }
    const LevelExperienceConfig* table = ExperienceConfig();
    // Requirements are cumulative: with 100 for level 1 and 300 for level 2, level 2 spans 200.
    // Level 1 subtracts the entry of level 0.
    exp = table->GetExperienceRequiredForLevel(level) - table->GetExperienceRequiredForLevel(level - 1);
    return true;
}

}  // namespace SkillExpSystem
