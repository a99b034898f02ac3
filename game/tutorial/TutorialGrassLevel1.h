#pragma once
// The tutorial of the first grass restaurant: in 23 steps from a closed, overgrown restaurant to a
// running one (mow the start area and pick up the starting cash, the door opens, counter, first
// table, first customer served and cleaned up after, counter upgrade, the second area behind the
// wall, three more tables, a customer who orders at the table, kitchen and production machine, a dish
// carried to that customer, the cleaner home). Its build spots have fixed ids.
//
// When it starts it restores the world its earlier steps leave, by the saved step's position in the
// list: spawning from step 5, the door gone from step 3, the wall gone and the second area clean from
// step 13, floor grass from step 6, the music from step 4.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Task.h"
#include "game/progression/Area.h"
#include "game/tutorial/TutorialLevelBase.h"
#include "game/tutorial/TutorialType.h"

namespace engine {
template <class T>
class Fields;
}
class EatInTableBuildLock;
class ChefTable_Mutiple;
class ProductionMachine;
class Counter_Marvok;
namespace EatInSystem {
class WashUpSink;
class CleanerHome;
}

namespace GameTutorial {

class RestaurantDoor;

class TutorialGrassLevel1 : public TutorialLevelBase {
public:
    // [SECTION] scene
    TutorialType currentType = TutorialType::Tutorial1;
    engine::Ref<RestaurantDoor> restaurantDoor;
    engine::Ref<EatInSystem::WashUpSink> washUpSink;
    engine::Ref<engine::SceneObject> MiddleWall;
    engine::Ref<engine::SceneObject> doorPoint;
    engine::Ref<engine::SceneObject> cashPoint;

    // [SECTION] bound when the tutorial starts
    engine::Ref<EatInTableBuildLock> eatInTable1161;
    engine::Ref<EatInTableBuildLock> eatInTable1162;  // build 1165
    engine::Ref<EatInTableBuildLock> eatInTable1163;
    engine::Ref<EatInTableBuildLock> eatInTable1164;  // build 1167
    engine::Ref<ChefTable_Mutiple> chefTableMutiple1153;
    engine::Ref<ProductionMachine> productionMachine1154;
    engine::Ref<EatInSystem::CleanerHome> cleanerHome1121;
    engine::Ref<Counter_Marvok> counter;
    bool isFirstCashDone = false;

    std::string TutorialName() const override;
    void StartTutorial() override { InitGrassLevel1(); }
    void InitGrassLevel1();
    void CashDone();

    static void Reflect(engine::Fields<TutorialGrassLevel1>& f);

protected:
    void Awake() override;
    // The first level binds its stations by fixed ids; later levels read theirs from the scene.
    virtual void BindStations();

    // What later levels set from their scene: the area mown first, the area behind the wall (also where
    // the environment switches after the counter's upgrade) and whether the starting burst carries the
    // full starting cash instead of the shortfall.
    Area startArea_ = Area::StartArea;
    Area secondArea_ = Area::Area1;
    bool fullStartingBurst_ = false;

private:
    void RegisterSteps();
    static bool GroupA();

    engine::Task<void> MowStartArea();
    engine::Task<void> UnlockDoor();
    engine::Task<void> FirstCustomer();
    engine::Task<void> Checkout();
    engine::Task<void> StartSpawning();
    engine::Task<void> MowSecondArea();
    engine::Task<void> FollowOrderCustomer();
    engine::Task<void> TakeRawGoods();
    engine::Task<void> PutRawGoods();
    engine::Task<void> TakeDish();
    engine::Task<void> ServeOrderCustomer();

    // Disarmed after the first payment of the checkout step, so later payments do not reach it.
    std::shared_ptr<bool> cashHandlerArmed_;
};

}  // namespace GameTutorial
