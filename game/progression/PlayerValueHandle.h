#pragma once
// Turns progress into changes of the player's five stats: each source (upgrades, per-restaurant skills,
// the skill tree, the worn skin, the trash-money bonus) keeps one modifier under its own key, and the
// handle pushes the results to their caches (the simulation's move speed, the carriers' capacities).
// Sits on the player's object and listens while that object is active.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Player;
struct UpgradeInfo;
struct SkinItemConfig;

class PlayerValueHandle : public engine::Component {
public:
    // A skill's current value; read at every recomputation, so a later level-up that re-applies the
    // skill under the same key takes the new value.
    using SkillValue = std::function<double()>;

    engine::Ref<Player> player;

    void OnEnable() override;
    void OnDisable() override;

    // The Player of the same object, looked up on first use.
    Player* GetPlayer();

    // Per-restaurant skills 10003 (speed), 10004 (capacity; also sets the back carrier to half),
    // 10009 (pick-up time), 10014 (cleaning time), 10016 (trash money); others are ignored.
    void SetSkillData(int skillName, SkillValue value);
    // The same skills from the skill tree; capacity sets the front carrier only.
    void SetUpgradeTreeSkillData(int skillName, SkillValue value);

    // The worn skin's bonuses; only those above zero take effect. Replaces the previous skin's.
    void SetSkinData(int playerCapacityAdd, float playerMoveSpeedAdd, float playerRecycleTrashAdd);
    template <class TSkinItemConfig>
    void SetSkinData(const TSkinItemConfig& config) {
        SetSkinData(config.playerCapacityAdd, config.playerMoveSpeedAdd, config.playerRecycleTrashAdd);
    }
    void RemoveSkinData();
    // "OnChooseSkin": the worn skin's row.
    void OnChooseSkin(SkinItemConfig config);

    // Upgrade types: Capacity 101 (adds the value), MoveSpeed 102 (adds value / 100); others ignored.
    void OnUpgrade(int upgradeType, int value);
    // "OnUpgrade", heard while the handle is active.
    void OnUpgradeEvent(UpgradeInfo info);
    // Doubles the trash money while on.
    void SetDoubleRecycleMoney(bool isActive);

private:
    void ApplySkill(const char* key, int skillName, SkillValue value, bool pushBackCarrier);
};
