#pragma once
// The level's registry: when the level starts it collects and initialises the level's areas, loads
// its build spots (by build id) and binds its locks, in that order, starts customer spawning and, at
// the first level start of a run, announces that the game was entered. Afterwards it answers lookups.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/framework/MonoSingleton.h"
#include "game/progression/Area.h"
#include "game/stations/ItemType.h"

class AreaProp;
class BuildableObject;
class LockObject;
struct ItemCellConfig;
class WorldConfig;

namespace engine {
class Camera;
}
namespace EatInSystem {
class WashUpSink;
}
namespace GameTutorial {
class RestaurantDoor;
}

class SceneVariables : public MonoSingleton<SceneVariables> {
public:
    // The root under which the level's areas, build spots, locks and sinks sit.
    engine::Ref<engine::SceneObject> SceneProps;
    // The level's entrance door, set by the designer; the later levels' tutorials find it here.
    engine::Ref<engine::SceneObject> restaurantDoor;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::map<Area, AreaProp*>& AreaPropDic() const { return areaPropDic_; }
    // The level's wash-up sinks, active ones below the scene's props root in scene order.
    const std::vector<EatInSystem::WashUpSink*>& WashUpSinks() const { return washUpSinks_; }
    // The level's build spot with that id, or null.
    BuildableObject* GetBuild(int buildId) const;
    // The door component of `restaurantDoor`, or null.
    GameTutorial::RestaurantDoor* RestaurantDoor() const;
    engine::Camera* MainCamera();
    // The current level's world configuration.
    static ::WorldConfig& WorldConfig();
    const std::map<ItemType, const ItemCellConfig*>& ItemCells() const { return itemCells_; }
    // The price of an item type is always 10.
    static double GetItemPrice(ItemType) { return 10; }
    static double GetItemPriceOf(int curItemPriceAdd) { return curItemPriceAdd * 10.0; }
    bool Started() const { return started_; }

    // [SECTION] the level-up dialog queue: every star level reached is queued until its reward is
    // claimed, and the new-level dialog shows the queue one level at a time.
    void OnLevelUp();
    void OnLevelUp_OpenLevelUpPanel();
    // [SECTION] the skill offer: every experience level reached is queued, and the skill selection
    // dialog offers three of the level's skills for each, one offer at a time.
    void OnSkillExpLevelUp();
    void OnLevelUp_OpenSelectPanel();
    const std::vector<int>& SkillOfferQueue() const { return skillOfferQueue_; }

    static void Reflect(engine::Fields<SceneVariables>& f) {
        f.Field("SceneProps", &SceneVariables::SceneProps).Field("restaurantDoor", &SceneVariables::restaurantDoor);
    }

private:
    engine::Task<void> ShowNotGetRewardLevelPanel_Level(int level);
    engine::Task<void> ShowNotGetRewardLevelPanel(int expLevel);
    void PreloadSkillDialog();
    // Locks whose requirement the new level meets get their focus shot and open.
    void UnlockReachedLocks();

    std::map<Area, AreaProp*> areaPropDic_;
    std::vector<engine::Ref<LockObject>> waitUnlockObjects;
    engine::RoutineHandle levelUpSeq_;
    engine::RoutineHandle skillOfferSeq_;
    std::vector<int> skillOfferQueue_;
    std::map<int, BuildableObject*> buildDic_;
    std::vector<EatInSystem::WashUpSink*> washUpSinks_;
    std::map<ItemType, const ItemCellConfig*> itemCells_;
    engine::Ref<engine::Camera> mainCamera_;
    bool started_ = false;
};
