#pragma once
// The level's global stats (the cash bonus multiplier, the customers' move speed and the mowing bot's
// range, speed and working time), with the upgrade, skill and skill-tree changes applied as modifiers
// under their sources' keys. Bases are read from the level current when the handle wakes.
#include <functional>


#include "game/framework/CurrencyAction.h"
#include "game/framework/MonoSingleton.h"
#include "game/progression/AttributeModifier.h"

class GlobalValueHandle : public MonoSingleton<GlobalValueHandle> {
public:
    using SkillValue = std::function<double()>;

    AttributeModifier<float> globalCashMul;
    AttributeModifier<float> customerMoveSpeed;
    AttributeModifier<float> cleanBotRange;
    AttributeModifier<float> cleanBotSpeed;
    AttributeModifier<int> cleanBotActiveTime;  // seconds
    // After a skill changed one of the bot's stats: the floor-grass cycle gives them to its bot.
    CurrencyAction<> onCleanBotStatChanged;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    float GlobalCashMul() const { return globalCashMul.FinalValue(); }
    float CustomerMoveSpeed() const { return customerMoveSpeed.FinalValue(); }
    float CleanBotRange() const { return cleanBotRange.FinalValue(); }
    float CleanBotSpeed() const { return cleanBotSpeed.FinalValue(); }
    int CleanBotActiveTime() const { return cleanBotActiveTime.FinalValue(); }

    // GlobalCashMul 104 adds the value itself (not a hundredth); other types are ignored.
    void OnUpgrade(int upgradeType, int value);
    // Skills 10001 (cash multiplier), 10018 (customer speed), 10019 (bot speed), 10020 (bot range),
    // 10021 (bot working time); others are ignored.
    void SetSkillData(int skillName, SkillValue value);
    void SetUpgradeTreeSkillData(int skillName, SkillValue value);

private:
    void ApplySkill(const char* key, int skillName, SkillValue value);
};
