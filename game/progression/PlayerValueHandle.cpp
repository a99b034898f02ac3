/*
 * Routes upgrade, skill, skin and bonus events into modifiers on the player's stats. Each source
 * writes under its own key, so a repeat from one source replaces that source's modifier and leaves
 * the others alone. Capacity and move speed are pushed after a change because other code works
 * from copies of them; the time and money stats have no push here. Without a Player on the object,
 * the setters return and change nothing.
 */
#include "game/progression/PlayerValueHandle.h"

#include <utility>

#include "game/framework/EventCenter.h"
#include "game/progression/AttributeModifier.h"
#include "game/progression/PlayerSkinConfig.h"
#include "game/progression/SkillSelect.h"
#include "game/progression/UpgradeInfo.h"
#include "game/simulation/Player.h"

void PlayerValueHandle::OnEnable() {
    EventCenter::AddListener<bool>("PlayerSetDoubleRecycleMoney", this, &PlayerValueHandle::SetDoubleRecycleMoney);
    EventCenter::AddListener<UpgradeInfo>(kOnUpgradeEvent, this, &PlayerValueHandle::OnUpgradeEvent);
    EventCenter::AddListener<SkinItemConfig>("OnChooseSkin", this, &PlayerValueHandle::OnChooseSkin);
    using SkillSelectSystem::SkillSelectManager;
    // Subscribed under `this`, which is the handle OnDisable removes it by. The lambda passes a
    // getter instead of a number, so the skill's value is read when the stat is computed.
    SkillSelectManager::OnSkillUpgrade().Add(this, [this](SkillSelectSystem::SkillName name) {
        SetSkillData(static_cast<int>(name), [name] { return SkillSelectManager::GetSkillCurrentValue(name); });
    });
}

// Only the listening ends here. Modifiers already on the stats stay, so disabling the handle does
// not take bonuses away.
void PlayerValueHandle::OnDisable() {
    EventCenter::RemoveListener<bool>("PlayerSetDoubleRecycleMoney", this, &PlayerValueHandle::SetDoubleRecycleMoney);
    EventCenter::RemoveListener<UpgradeInfo>(kOnUpgradeEvent, this, &PlayerValueHandle::OnUpgradeEvent);
    EventCenter::RemoveListener<SkinItemConfig>("OnChooseSkin", this, &PlayerValueHandle::OnChooseSkin);
    SkillSelectSystem::SkillSelectManager::OnSkillUpgrade().Remove(this);
}

void PlayerValueHandle::OnUpgradeEvent(UpgradeInfo info) { OnUpgrade(static_cast<int>(info.upgradeType), info.Value); }

void PlayerValueHandle::OnChooseSkin(SkinItemConfig config) { SetSkinData(config); }

// A lookup that finds no Player is not remembered; the next call tries again.
Player* PlayerValueHandle::GetPlayer() {
    if (!player) player.Reset(Owner().TryGetComponent<Player>());
    return player.Get();
}

void PlayerValueHandle::SetSkillData(int skillName, SkillValue value) {
    ApplySkill(ModifierKeys::SelectSkill, skillName, std::move(value), true);
}

void PlayerValueHandle::SetUpgradeTreeSkillData(int skillName, SkillValue value) {
    ApplySkill(ModifierKeys::UpgradeTreeSkill, skillName, std::move(value), false);
}

// Shared by both skill sources. Their different keys let a restaurant skill and a tree skill of
// the same number add up. An empty value function is turned away first, because calling an empty
// std::function throws.
void PlayerValueHandle::ApplySkill(const char* key, int skillName, SkillValue value, bool pushBackCarrier) {
    Player* p = GetPlayer();
    if (!p || !value) return;
    auto v = [value = std::move(value)] { return static_cast<float>(value()); };
    // Base-proportional modifiers read the stat's base when they run.
    auto shareOfBase = [v](AttributeModifier<float>& stat, float divisor) {
        // Adds a share of the base, not of the running value, so several such sources do not
        // compound. With base 4, skill value 25 and divisor 100 it adds 4 * 0.25 = 1. The stat is
        // captured by reference, so the modifier must not outlive it.
        return [v, &stat, divisor](float x) { return x + stat.BaseValue() * (v() / divisor); };
    };
    switch (skillName) {
        case 10003:
            p->moveSpeed.AddOrUpdateModifier(key, PriorityLevel::Normal, shareOfBase(p->moveSpeed, 100));
            p->PushMoveSpeed();
            break;
        case 10004:
            // Capacity is whole, so the cast drops any fraction: a skill value of 2.9 adds 2.
            p->playerCapacity.AddOrUpdateModifier(key, PriorityLevel::Normal,
                                                  [v](int x) { return x + static_cast<int>(v()); });
            p->PushCapacity(pushBackCarrier);
            break;
        case 10009:
            // The negative divisor turns the skill into a reduction: base 2 and value 25 add 2 *
            // (25 / -100) = -0.5, leaving 1.5.
            p->fillingTime.AddOrUpdateModifier(key, PriorityLevel::Normal, shareOfBase(p->fillingTime, -100));
            break;
        case 10014:
            p->cleanTime.AddOrUpdateModifier(key, PriorityLevel::Normal, shareOfBase(p->cleanTime, -100));
            break;
        case 10016:
            p->recycleTrashMoney.AddOrUpdateModifier(key, PriorityLevel::Normal, shareOfBase(p->recycleTrashMoney, 100));
            break;
        default:
            break;
    }
}

void PlayerValueHandle::SetSkinData(int playerCapacityAdd, float playerMoveSpeedAdd, float playerRecycleTrashAdd) {
    // Cleared first because a bonus of zero or less adds nothing below; without this the previous
    // skin's bonus would stay on that stat.
    RemoveSkinData();
    Player* p = GetPlayer();
    if (!p) return;
    if (playerCapacityAdd > 0) {
        p->playerCapacity.AddOrUpdateModifier(ModifierKeys::PlayerSkinSkill, PriorityLevel::Normal,
                                              [playerCapacityAdd](int x) { return x + playerCapacityAdd; });
        p->PushCapacity(false);
    }
    if (playerMoveSpeedAdd > 0) {
        AttributeModifier<float>& speed = p->moveSpeed;
        // The skin's speed bonus is a fraction, not a percentage like the skills: 0.1 on a base of
        // 5 adds 0.5.
        speed.AddOrUpdateModifier(ModifierKeys::PlayerSkinSkill, PriorityLevel::Normal,
                                  [&speed, playerMoveSpeedAdd](float x) { return x + speed.BaseValue() * playerMoveSpeedAdd; });
        p->PushMoveSpeed();
    }
    // Scales the value that reaches it instead of the base: 0.5 turns 20 into 30.
    if (playerRecycleTrashAdd > 0)
        p->recycleTrashMoney.AddOrUpdateModifier(ModifierKeys::PlayerSkinSkill, PriorityLevel::Last,
                                                 [playerRecycleTrashAdd](float x) { return x * playerRecycleTrashAdd + x; });
}

void PlayerValueHandle::RemoveSkinData() {
    Player* p = GetPlayer();
    if (!p) return;
    // Only a bonus that was there is taken back and pushed: wearing a skin without bonuses leaves the
    // caches (the carriers' capacities, the simulation's speed) as they were.
    if (p->playerCapacity.HasModifier(ModifierKeys::PlayerSkinSkill)) {
        p->playerCapacity.RemoveModifier(ModifierKeys::PlayerSkinSkill);
        p->PushCapacity(false);
    }
    if (p->moveSpeed.HasModifier(ModifierKeys::PlayerSkinSkill)) {
        p->moveSpeed.RemoveModifier(ModifierKeys::PlayerSkinSkill);
        p->PushMoveSpeed();
    }
    // Needs no HasModifier test, since nothing is pushed for this stat.
    p->recycleTrashMoney.RemoveModifier(ModifierKeys::PlayerSkinSkill);
}

void PlayerValueHandle::OnUpgrade(int upgradeType, int value) {
    Player* p = GetPlayer();
    if (!p) return;
    if (upgradeType == 101) {
        p->playerCapacity.AddOrUpdateModifier(ModifierKeys::UpgradeTable, PriorityLevel::Normal,
                                              [value](int x) { return x + value; });
        p->PushCapacity(false);
    } else if (upgradeType == 102) {
        // A flat addition, independent of the base: value 50 adds 0.5. The cast comes before the
        // division, as integer division would turn 50 / 100 into 0.
        p->moveSpeed.AddOrUpdateModifier(ModifierKeys::UpgradeTable, PriorityLevel::Normal,
                                         [value](float x) { return x + static_cast<float>(value) / 100; });
        // Pushed at once: a bought speed level shows without waiting for another speed change.
        p->PushMoveSpeed();
    }
}

void PlayerValueHandle::SetDoubleRecycleMoney(bool isActive) {
    Player* p = GetPlayer();
    if (!p) return;
    // Works with the skin's trash bonus in either order, as both only multiply: 10 with a 0.5 skin
    // bonus gives 30 whichever runs first.
    if (isActive)
        p->recycleTrashMoney.AddOrUpdateModifier(ModifierKeys::PlayerBonus, PriorityLevel::Last,
                                                 [](float x) { return x + x; });
    else
        p->recycleTrashMoney.RemoveModifier(ModifierKeys::PlayerBonus);
}
