/*
 * Gives the global stats their configured bases and then layers changes on top. Upgrade events
 * reach the cash multiplier through OnUpgrade, while chosen skills and skill-tree skills share
 * ApplySkill and differ in the key they pass. Skill values travel as functions, so a modifier asks
 * for the value when it runs.
 */
#include "game/progression/GlobalValueHandle.h"

#include <utility>

#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/EventCenter.h"
#include "game/progression/SkillSelect.h"
#include "game/progression/UpgradeInfo.h"

// The stats are replaced as whole objects here, so this has to run before any source adds its
// modifiers.
void GlobalValueHandle::Awake() {
    MonoSingleton<GlobalValueHandle>::Awake();
    const SundryConfig& sundry = Config::SundryConfig();
    customerMoveSpeed = AttributeModifier<float>(sundry.CustomerMoveSpeed_Base());
    globalCashMul = AttributeModifier<float>(sundry.GlobalCashMul_Base());
    cleanBotSpeed = AttributeModifier<float>(sundry.CleanBotMoveSpeed_Base());
    cleanBotRange = AttributeModifier<float>(sundry.CleanBotRange_Base());
    cleanBotActiveTime = AttributeModifier<int>(sundry.CleanBotActiveTime_Base());
}

void GlobalValueHandle::OnEnable() {
    EventCenter::AddListener<UpgradeInfo>(kOnUpgradeEvent, this, &GlobalValueHandle::OnUpgradeEvent);
    using SkillSelectSystem::SkillSelectManager;
    // The handle itself is the listener's key; OnDisable removes the listener by the same pointer.
    SkillSelectManager::OnSkillUpgrade().Add(this, [this](SkillSelectSystem::SkillName name) {
        SetSkillData(static_cast<int>(name), [name] { return SkillSelectManager::GetSkillCurrentValue(name); });
    });
}

void GlobalValueHandle::OnDisable() {
    EventCenter::RemoveListener<UpgradeInfo>(kOnUpgradeEvent, this, &GlobalValueHandle::OnUpgradeEvent);
    SkillSelectSystem::SkillSelectManager::OnSkillUpgrade().Remove(this);
}

void GlobalValueHandle::OnUpgradeEvent(UpgradeInfo info) { OnUpgrade(static_cast<int>(info.upgradeType), info.Value); }

void GlobalValueHandle::OnUpgrade(int upgradeType, int value) {
    if (upgradeType != 104) return;
    // With x at 1, a value of 2 gives 3, whereas skill 10001 with a value of 2 gives 1.02.
    globalCashMul.AddOrUpdateModifier(ModifierKeys::UpgradeTable, PriorityLevel::Normal,
                                      [value](float x) { return x + static_cast<float>(value); });
}

void GlobalValueHandle::SetSkillData(int skillName, SkillValue value) {
    ApplySkill(ModifierKeys::SelectSkill, skillName, std::move(value));
}

void GlobalValueHandle::SetUpgradeTreeSkillData(int skillName, SkillValue value) {
    ApplySkill(ModifierKeys::UpgradeTreeSkill, skillName, std::move(value));
}

void GlobalValueHandle::ApplySkill(const char* key, int skillName, SkillValue value) {
    // Calling an empty std::function throws, so an empty one is turned away before a modifier can
    // hold it.
    if (!value) return;
    auto v = [value = std::move(value)] { return static_cast<float>(value()); };
    switch (skillName) {
        case 10001:
            globalCashMul.AddOrUpdateModifier(key, PriorityLevel::Normal, [v](float x) { return x + v() / 100; });
            break;
        case 10018:
            // The percentage is taken from the base and not from x, so earlier modifiers do not
            // compound: with base 4, x at 5 and a value of 10, the result is 5.4 and not 5.5.
            customerMoveSpeed.AddOrUpdateModifier(key, PriorityLevel::Normal, [this, v](float x) {
                return x + customerMoveSpeed.BaseValue() * (v() / 100);
            });
            break;
        case 10019:
            // Also a percentage of the base: base 2 and a value of 50 add 1.
            cleanBotSpeed.AddOrUpdateModifier(key, PriorityLevel::Normal, [this, v](float x) {
                return x + (cleanBotSpeed.BaseValue() * v()) / 100;
            });
            break;
        // A flat amount, not a percentage.
        case 10020:
            cleanBotRange.AddOrUpdateModifier(key, PriorityLevel::Normal, [v](float x) { return x + v(); });
            break;
        case 10021:
            // The cast drops the fraction, so 2.9 adds 2.
            cleanBotActiveTime.AddOrUpdateModifier(key, PriorityLevel::Normal,
                                                   [v](int x) { return x + static_cast<int>(v()); });
            break;
        default:
            break;
    }
    // Raised after the switch, so listeners find the new modifier already in place.
    if (skillName == 10019 || skillName == 10020 || skillName == 10021) onCleanBotStatChanged.Invoke();
}
