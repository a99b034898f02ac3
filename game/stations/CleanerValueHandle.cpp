/*
 * Passes skill upgrades to the staff member of the home on the same object, listening for them
 * only while enabled. The two setters differ just in the key they hand on, so the same skill from
 * both sources makes two modifiers that add up, while a repeat from one source replaces its own.
 */
#include "game/stations/CleanerValueHandle.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "game/stations/Cleaner.h"
#include "game/stations/CleanerHome.h"
#include "game/stations/CleanerSkills.h"
#include "game/progression/SkillSelect.h"

namespace EatInSystem {

void CleanerValueHandle::OnEnable() {
    using SkillSelectSystem::SkillSelectManager;
    SkillSelectManager::OnSkillUpgrade().Add(this, [this](SkillSelectSystem::SkillName name) {
        // The lambda looks the value up when called, so the modifier follows the skill's current
        // value instead of keeping the one from this upgrade.
        SetSkillData(static_cast<int>(name), [name] { return SkillSelectManager::GetSkillCurrentValue(name); });
    });
}

void CleanerValueHandle::OnDisable() { SkillSelectSystem::SkillSelectManager::OnSkillUpgrade().Remove(this); }

Cleaner* CleanerValueHandle::GetCleaner() {
    // The search is repeated until a staff member is found. Until then the getters return null and
    // skill data passed in is dropped, not kept for later.
    if (!cleaner)
        if (CleanerHome* home = Owner().TryGetComponent<CleanerHome>()) cleaner.Reset(home->cleaner.Get());
    return cleaner.Get();
}

AttributeModifier<CleanerStat>* CleanerValueHandle::AssistantStat() {
    Cleaner* staff = GetCleaner();
    return staff ? &staff->assistantStat : nullptr;
}

Project::GamePlay::Entity* CleanerValueHandle::Entity() {
    Cleaner* staff = GetCleaner();
    return staff ? staff->entity.Get() : nullptr;
}

void CleanerValueHandle::SetSkillData(int skillName, SkillValue value) {
    if (Cleaner* staff = GetCleaner()) CleanerSkills::Apply(*staff, ModifierKeys::SelectSkill, skillName, std::move(value));
}

void CleanerValueHandle::SetUpgradeTreeSkillData(int skillName, SkillValue value) {
    if (Cleaner* staff = GetCleaner())
        CleanerSkills::Apply(*staff, ModifierKeys::UpgradeTreeSkill, skillName, std::move(value));
}

}  // namespace EatInSystem
