/*
 * Runs the first grass level's tutorial on build ids, areas and a name taken from the scene, by
 * overriding its hooks and leaving the steps themselves alone. Awake lets the base set up and then
 * adds the later levels' step names. InitTutorial copies the scene's areas into the base's
 * protected fields and then enters InitGrassLevel1, so the copy has to be complete before that
 * call. BindStations fills the station fields inherited from the base class.
 */
#include "game/tutorial/TutorialGrassLevel_NextLevel.h"

#include "engine/data/Reflection.h"
#include "engine/log/Log.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/EatInTableBuildLock.h"
#include "game/stations/ChefTable_Mutiple.h"
#include "game/stations/CleanerHome.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/ProductionMachine.h"
#include "game/stations/WashUpSink.h"
#include "game/tutorial/RestaurantDoor.h"
#include "game/tutorial/TutorialHelper.h"
#include "game/tutorial/TutorialType.h"

namespace GameTutorial {

// With the prefix "Grass2" the name begins with "Grass2_", followed by the name of currentType.
// BindStations also puts it in front of its log message.
std::string TutorialGrassLevel_NextLevel::TutorialName() const {
    return currentTutorialNamePref + "_" + TutorialTypeName(currentType);
}

void TutorialGrassLevel_NextLevel::Awake() {
    // Comes first so that the steps exist before they are given their other names.
    TutorialGrassLevel1::Awake();
    // The steps that name a build spot carry the later levels' names.
    AliasStep("BuildCounter_1", "Build1131_1");
    // The new names are fixed text and do not follow the scene's ids: with table1Id set to 2161
    // this step is still called Build1161.
    AliasStep("BuildTable1", "Build1161");
    AliasStep("BuildCounter_2", "Build1131_2");
    AliasStep("BuildTable2", "Build1162");
    AliasStep("BuildTable3", "Build1163");
    AliasStep("BuildTable4", "Build1164");
    AliasStep("BuildCleanerHome", "Build1121");
}

// The numbers in the field names are the first level's and say nothing about the id bound here.
// Each lookup stands alone: one that fails logs an error and yields null, and the remaining
// stations are still bound.
void TutorialGrassLevel_NextLevel::BindStations() {
    eatInTable1161.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(table1Id));
    eatInTable1162.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(table2Id));
    eatInTable1163.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(table3Id));
    eatInTable1164.Reset(TutorialHelper::GetIBuildableComponent<EatInTableBuildLock>(table4Id));
    cleanerHome1121.Reset(TutorialHelper::GetIBuildableComponent<EatInSystem::CleanerHome>(cleanerHomeId));
    counter.Reset(TutorialHelper::GetIBuildableComponent<Counter_Marvok>(counterId));
    chefTableMutiple1153.Reset(TutorialHelper::GetIBuildableComponent<ChefTable_Mutiple>(chefTableId));
    productionMachine1154.Reset(TutorialHelper::GetIBuildableComponent<ProductionMachine>(productionMachineId));
    SceneVariables* registry = SceneVariables::Instance();
    RestaurantDoor* door = registry ? registry->RestaurantDoor() : nullptr;
    if (!door) engine::Log::Error(TutorialName() + ": the scene registry names no restaurant door; the door steps go on without it");
    restaurantDoor.Reset(door);
    // A missing door empties doorPoint as well as restaurantDoor, so the two references always
    // belong to the same door.
    doorPoint = door ? door->doorPoint : engine::Ref<engine::SceneObject>();
}

void TutorialGrassLevel_NextLevel::InitTutorial() {
    // The base works with the underscored fields, whose defaults are StartArea and Area1.
    // Assigning them after InitGrassLevel1 would let the start-up run with those defaults.
    startArea_ = startArea;
    secondArea_ = secondArea;
    fullStartingBurst_ = true;
    InitGrassLevel1();
}

void TutorialGrassLevel_NextLevel::Reflect(engine::Fields<TutorialGrassLevel_NextLevel>& f) {
    // The door and its point are left out of the fields below because BindStations sets them from
    // the registry.
    ReflectBase(f);
    f.Field("currentType", &TutorialGrassLevel_NextLevel::currentType)
        .Field("currentTutorialNamePref", &TutorialGrassLevel_NextLevel::currentTutorialNamePref)
        .Field("washUpSink", &TutorialGrassLevel_NextLevel::washUpSink)
        .Field("MiddleWall", &TutorialGrassLevel_NextLevel::MiddleWall)
        .Field("cashPoint", &TutorialGrassLevel_NextLevel::cashPoint)
        .Field("table1Id", &TutorialGrassLevel_NextLevel::table1Id)
        .Field("table2Id", &TutorialGrassLevel_NextLevel::table2Id)
        .Field("table3Id", &TutorialGrassLevel_NextLevel::table3Id)
        .Field("table4Id", &TutorialGrassLevel_NextLevel::table4Id)
        .Field("chefTableId", &TutorialGrassLevel_NextLevel::chefTableId)
        .Field("productionMachineId", &TutorialGrassLevel_NextLevel::productionMachineId)
        .Field("cleanerHomeId", &TutorialGrassLevel_NextLevel::cleanerHomeId)
        .Field("counterId", &TutorialGrassLevel_NextLevel::counterId)
        .Field("startArea", &TutorialGrassLevel_NextLevel::startArea)
        .Field("secondArea", &TutorialGrassLevel_NextLevel::secondArea);
}

}  // namespace GameTutorial
