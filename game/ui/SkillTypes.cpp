/*
 * Ties the component classes of the two skill dialogs to name strings in the engine's component
 * registry; the strings are separate from the class names, so renaming a class does not change its
 * registered name.
 */
#include "game/ui/SkillTypes.h"

#include "engine/data/Reflection.h"
#include "game/ui/SkillGroupUpgradePanel.h"
#include "game/ui/SkillSelectPanel.h"

void RegisterSkillTypes() {
    using engine::ComponentTypes;
    using namespace SkillSelectSystem;
    ComponentTypes::Register<SkillGroupUpgradePanel>("SkillGroupUpgradePanel");
    ComponentTypes::Register<SkillPanel>("SkillPanel");
    ComponentTypes::Register<SkillGroupToggle>("SkillGroupToggle");
    ComponentTypes::Register<SkillLabel>("SkillLabel");
    ComponentTypes::Register<SkillSelectPanel>("SkillSelectPanel");
    ComponentTypes::Register<SkillCell_UI>("SkillCell_UI");
    ComponentTypes::Register<SkillLevelPoint_UI>("SkillLevelPoint_UI");
}
