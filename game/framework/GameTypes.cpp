/*
 * Gathers the registrations of the engine and the game's modules into one call, so that data
 * loaded afterwards can name these types. Engine types come first, then three sets of names, then
 * the game's components, either through a module's own function or one by one. It has to run
 * before a scene or template that uses these names is loaded.
 */
#include "game/framework/GameTypes.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/data/Reflection.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/areaclean/AreacleanTypes.h"
#include "game/framework/ABTestKey.h"
#include "game/framework/Boot.h"
#include "game/framework/FrameworkTypes.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/LoadingPanelUI.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/Area.h"
#include "game/progression/ArtModelChoose.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/AreaProp.h"
#include "game/progression/ProgressionTypes.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/ServicesTypes.h"
#include "game/simulation/PlayerTypes.h"
#include "game/simulation/SimulationTypes.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/StationsTypes.h"
#include "game/stations/ItemType.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/CollectPop.h"
#include "game/ui/RewardDialogTypes.h"
#include "game/ui/UpgradeMapTypes.h"
#include "game/ui/SkinTypes.h"

void RegisterGameTypes() {
    using engine::ComponentTypes;
    engine::RegisterPhysicsTypes();
    engine::RegisterAnimTypes();
    engine::RegisterCameraTypes();
    // Must stay ahead of RegisterFrameworkTypes, which registers the UI family itself when
    // "Canvas" is not yet known; in the other order the family would be registered twice.
    engine::RegisterUiTypes();
    engine::RegisterAudioTypes();
    RegisterItemTypeNames();
    RegisterAreaNames();
    RegisterABTestEnumNames();
    RegisterFrameworkTypes();
    RegisterServicesTypes();
    RegisterSimulationTypes();
    RegisterPlayerTypes();
    RegisterStationsTypes();
    ComponentTypes::Register<Project::Manager::SpawnManager>("SpawnManager");
    ComponentTypes::Register<CollectPop>("CollectPop");
    // The key includes the prefix "GameBoot.", unlike the other keys here, so data has to name it
    // in full.
    ComponentTypes::Register<GameBoot::Boot>("GameBoot.Boot");
    ComponentTypes::Register<LevelLoading>("LevelLoading");
    ComponentTypes::Register<LoadingPanelUI>("LoadingPanelUI");
    ComponentTypes::Register<SceneVariables>("SceneVariables");
    ComponentTypes::Register<AreaProp>("AreaProp");
    RegisterProgressionTypes();
    RegisterAreacleanTypes();
    ComponentTypes::Register<AreaEnvSwitcher>("AreaEnvSwitcher");
    ArtModelChoose::RegisterNames();
    ComponentTypes::Register<ArtModelChoose>("ArtModelChoose");
    ComponentTypes::Register<RestaurantSystem::RestaurantManager>("RestaurantManager");
    RegisterTutorialTypes();
    RegisterUpgradeAndMapTypes();
    RegisterSkinTypes();
    RegisterRewardDialogTypes();
}
