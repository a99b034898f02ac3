/*
 * Moves the player between walking and riding by changing several things together: the visible
 * bike model, the offset of the character model, the move speed, the walking dust and the
 * animator. ActivateBike takes its numbers from the config list that the A/B test selects, and
 * DisActivateBike puts the walking values back. curActiveBike is the link between the two, since
 * it tells the dismount which animator state and tag to undo. The Scooter is marked by an ECS tag
 * and an animator bool, the other ride by the weight of animator layer 2.
 */
#include "game/simulation/BikeContainer.h"

#include <string>

#include "engine/data/Reflection.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/ABTestManager.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/Player.h"
#include "game/simulation/TagComponents.h"

namespace {

namespace Facade = Project::Helper::EcsComponentHelper;
using Project::Helper::AnimatorHelper;

std::string NameOf(BikeName name) { return engine::Enums::Name(name); }

}  // namespace

void BikeConfig::Reflect(engine::Fields<BikeConfig>& f) {
    f.Field("bikeName", &BikeConfig::bikeName)
        .Field("actorOffset", &BikeConfig::actorOffset)
        .Field("MoveMul", &BikeConfig::MoveMul)
        .Field("bikeModel", &BikeConfig::bikeModel);
}

// The test is asked on every call, so lookup and hiding work on the same list as long as the
// answer stays the same. Models named only in the other list are not touched.
const std::vector<BikeConfig>& BikeContainer::ActiveList() const {
    return ABTest::ABTestManager::GetABTest(ABTestKey::RVTest) ? bikeConfigs : bikeConfigs_B;
}

void BikeContainer::HideModels() const {
    for (const BikeConfig& config : ActiveList())
        if (engine::SceneObject* model = config.bikeModel.Get()) model->SetActive(false);
}

// The result points into the list itself, so it is valid only until that vector is changed.
const BikeConfig* BikeContainer::GetBikeConfig(BikeName name) const {
    for (const BikeConfig& config : ActiveList())
        if (config.bikeName == name) return &config;
    engine::Log::Error("没有找到和" + NameOf(name) + "对应的平衡车配置!");
    return nullptr;
}

void BikeContainer::ActivateBike(BikeName name) {
    if (name == BikeName::Null) {
        DisActivateBike();
        return;
    }
    // The lookup comes before any change, so an unknown name leaves the current ride exactly as it
    // was.
    const BikeConfig* config = GetBikeConfig(name);
    if (!config) return;
    Player* player = Owner().TryGetComponent<Player>();
    // -1 stands for "no player component here". The tag and animator steps are then skipped, while
    // model, offset and dust still change.
    const int entity = player ? player->EntityId() : -1;

    // All models of the list go off before one goes on, so a second mount does not leave the
    // previous bike visible.
    HideModels();
    curActiveBike = name;
    if (entity >= 0) {
        if (name == BikeName::Scooter) {
            Project::GamePlay::FoodWorld::Instance().EcsWorld().GetOrAdd<Project::GamePlay::Ecs::Scooter>(entity);
            Facade::AnimatorHelper::SetAnimator(entity, AnimatorHelper::BIKE_SCOOTER, true);
        } else {
            Facade::AnimatorHelper::SetLayerWeight(entity, 2, 1);
        }
    }
    if (engine::SceneObject* model = stickManTran.Get()) model->GetTransform().SetLocalPosition(config->actorOffset);
    if (engine::SceneObject* bike = config->bikeModel.Get()) bike->SetActive(true);
    GetBikeMoveMul = config->MoveMul;
    // Computed from the configured base and not from the current speed, so repeated mounts do not
    // pile up: a base of 4 and a MoveMul of 1.5 give 6 each time.
    if (player) player->SetBaseMoveSpeed(Config::SundryConfig().PlayerSpeed_Base() * config->MoveMul);
    if (engine::ParticleSystem* dust = vfx_walkSmoke.Get()) dust->Stop();
}

void BikeContainer::DisActivateBike() {
    Player* player = Owner().TryGetComponent<Player>();
    const int entity = player ? player->EntityId() : -1;
    if (entity >= 0) {
        // This reads the ride being left, so it has to run before curActiveBike is set to Null
        // below.
        if (curActiveBike == BikeName::Scooter) {
            Project::GamePlay::FoodWorld::Instance().EcsWorld().DeleteIfPresent<Project::GamePlay::Ecs::Scooter>(entity);
            Facade::AnimatorHelper::SetAnimator(entity, AnimatorHelper::BIKE_SCOOTER, false);
        } else if (curActiveBike == BikeName::平衡车) {
            Facade::AnimatorHelper::SetLayerWeight(entity, 2, 0);
        }
    }
    curActiveBike = BikeName::Null;
    HideModels();
    if (engine::ParticleSystem* dust = vfx_walkSmoke.Get()) dust->Play();
    // The empty braces are the zero vector, which puts the character model back on its parent's
    // origin.
    if (engine::SceneObject* model = stickManTran.Get()) model->GetTransform().SetLocalPosition({});
    GetBikeMoveMul = 1;
    if (player) player->SetBaseMoveSpeed(Config::SundryConfig().PlayerSpeed_Base() * 1);
}

// The name check keeps a request to end one ride from ending another that has been mounted since.
void BikeContainer::DisActivateBike(BikeName name) {
    if (curActiveBike == name) DisActivateBike();
}

void BikeContainer::Reflect(engine::Fields<BikeContainer>& f) {
    f.Field("bikeConfigs", &BikeContainer::bikeConfigs)
        .Field("bikeConfigs_B", &BikeContainer::bikeConfigs_B)
        .Field("stickManTran", &BikeContainer::stickManTran)
        .Field("vfx_walkSmoke", &BikeContainer::vfx_walkSmoke);
}

// Pairs each enum value with its text in the engine's enum registry, the one NameOf asks. A new
// BikeName needs an entry here too.
void RegisterBikeNames() {
    engine::Enums::Register<BikeName>(
        {{"Null", BikeName::Null}, {"平衡车", BikeName::平衡车}, {"Scooter", BikeName::Scooter}});
}
