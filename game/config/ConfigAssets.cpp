/*
 * Registers the names under which enum values appear in the configuration assets. TryLoad calls
 * this before parsing, so the names are known by the time a field is decoded, and repeated calls
 * return at once.
 */
#include "game/config/ConfigAssets.h"

#include "game/config/BuildPopPanelTable.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/SelectBuildTable.h"
#include "game/config/SystemUnlockCondition.h"
#include "game/framework/ABTestKey.h"
#include "game/framework/WorldDataModel.h"
#include "game/liveops/RewardType.h"
#include "game/progression/Restaurant.h"
#include "game/stations/ItemType.h"

void ConfigAssets::RegisterEnumNames() {
    // SceneType stands for the whole set: if it is registered, so is everything below. A new
    // enumeration must therefore be registered before it, or a failure in between would leave the
    // set marked as done.
    if (engine::Enums::IsRegistered<GlobalGameConfig::SceneType>()) return;
    RegisterABTestEnumNames();
    RegisterItemTypeNames();
    std::vector<std::pair<std::string, RestaurantSystem::Restaurant>> restaurants;
    // Both ends are included, giving eleven names for the values 0 to 10. A restaurant with the
    // value 11 would stay unregistered until this bound is raised.
    for (int i = 0; i <= 10; ++i)
        restaurants.emplace_back(RestaurantSystem::RestaurantName(i), static_cast<RestaurantSystem::Restaurant>(i));
    engine::Enums::Register<RestaurantSystem::Restaurant>(restaurants);
    // The strings are the spellings used in the asset files, so renaming an enumerator in code
    // must leave them as they are.
    engine::Enums::Register<UpgradeType>({{"Capacity", UpgradeType::Capacity},
                                          {"MoveSpeed", UpgradeType::MoveSpeed},
                                          {"CustomerCount", UpgradeType::CustomerCount},
                                          {"GlobalCashMul", UpgradeType::GlobalCashMul}});
    engine::Enums::Register<SystemUnlockType>({{"Open", SystemUnlockType::Open},
                                               {"NeedBuildId", SystemUnlockType::NeedBuildId},
                                               {"NeedBuildIdAndAfterBuild", SystemUnlockType::NeedBuildIdAndAfterBuild}});
    using SelectType = SelectBuildConfig::LevelConfig::CellConfig::SelectType;
    // The enumerator is NULL_ because NULL is a standard macro; the files still write the plain
    // "NULL".
    engine::Enums::Register<SelectType>({{"Default", SelectType::Default},
                                         {"RV", SelectType::RV},
                                         {"Gem", SelectType::Gem},
                                         {"GemAndRV", SelectType::GemAndRV},
                                         {"NULL", SelectType::NULL_}});
    using PopPanelType = BuildPopPanelConfig::PopPanelType;
    engine::Enums::Register<PopPanelType>(
        {{"GetMoney", PopPanelType::GetMoney}, {"GetGem", PopPanelType::GetGem}, {"NULL", PopPanelType::NULL_}});
    RewardSystem::RegisterRewardTypeNames();
    // Registered last: it marks the whole set as done.
    engine::Enums::Register<GlobalGameConfig::SceneType>({{"Grass", GlobalGameConfig::SceneType::Grass},
                                                          {"Pool", GlobalGameConfig::SceneType::Pool},
                                                          {"Hotel", GlobalGameConfig::SceneType::Hotel}});
}
