/*
 * Brings the player and the eat-in customers into the simulation. InitSpawn prepares the road
 * statistics, gives the scene's player object its entity and then lets the skin manager act on it.
 * SpawnCustomerEatIn creates a customer object from a template, fills in its settings, creates its
 * entity and initialises it, in that order.
 */
#include "game/simulation/SpawnManager.h"

#include <stdexcept>

#include "engine/data/RunReport.h"
#include "engine/log/Log.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/RoadStats.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/PlayerCarrier.h"
#include "game/simulation/Player.h"
#include "game/progression/PlayerSkinManager.h"

namespace Project::Manager {

// The skin manager is told last because it needs a spawned player; if SpawnPlayer throws, it is
// not told at all.
void SpawnManager::InitSpawn() {
    Project::GamePlay::RoadStats::Current();  // the run report shows the road's counts from the start
    SpawnPlayer();
    PlayerSkinManager::OnPlayerSpawned();
}

void SpawnManager::SpawnPlayer() {
    engine::Log::Info("生成ECS Component 玩家");
    if (!playerGameobject) throw std::runtime_error("SpawnManager has no player object");
    ::Player& player = playerGameobject->GetComponent<::Player>();
    player_.Reset(&player);
    player.CreateEntity();

    // Headless runs report where the player ended and what it carries.
    engine::Ref<::Player> ref(&player);
    // The report may be built after the player object is gone, so the provider holds a Ref and
    // then adds no player entry. A missing carrier is left out of "carried" rather than reported
    // as 0.
    engine::RunReport::Current().AddProvider([ref](engine::Json& report) {
        if (!ref) return;
        engine::Vec3 p = ref->Owner().GetTransform().Position();
        engine::Json carried = engine::Json::object();
        if (auto* front = ref->FrontCarrier.Get()) carried["front"] = front->Count();
        if (auto* back = ref->backCarrier.Get()) carried["back"] = back->Count();
        report["player"] = {{"position", {{"x", p.x}, {"y", p.y}, {"z", p.z}}}, {"carried", carried}};
    });
}

int SpawnManager::SpawnCustomerEatIn(engine::Vec3 startPosition, engine::SceneObject* disablePoint,
                                     const std::vector<::Area>& canSitAreas) {
    // A scene without a CustomerManager can still spawn customers, from the default template path.
    const CustomerManager* manager = CustomerManager::Instance();
    const std::string path = manager ? manager->customer_EatInPref : std::string("Customer/Customer_EatIn");
    engine::SceneObject& object = Managers::Resource().Create(path, nullptr, true);
    object.GetTransform().SetPosition(startPosition);
    auto& customer = object.GetComponent<EatInSystem::Customer_EatIn>();
    // The exit point and the allowed areas are set before CreateCustomer, so they are in place
    // when the entity is built from this component.
    customer.disablePoint.Reset(disablePoint);
    customer.canSitAreas = canSitAreas;
    const int entity = Helper::EcsComponentHelper::CustomerHelper::CreateCustomer(customer);
    // After the entity exists: Init points the entity's animator at the customer's.
    customer.Init();
    // Counted last, so a customer whose creation or Init throws is not counted as entered.
    ++Project::GamePlay::RoadStats::Current().customersEntered;
    return entity;
}

}  // namespace Project::Manager
