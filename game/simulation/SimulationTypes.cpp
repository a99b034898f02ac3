/*
 * Binds each scene component class of the simulation to the name under which data refers to it.
 * The names are bare class names without their namespaces, so they must be unique across the
 * program's components. They are part of the data format: changing a string here, even along with
 * its class, breaks the scenes and templates that use it.
 */
#include "game/simulation/SimulationTypes.h"

#include "engine/data/Reflection.h"
#include "game/simulation/BehaviourTree/StaffBehaviour.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/Entity.h"
#include "game/simulation/FillingObject.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/GameManager2.h"
#include "game/simulation/PathSeeker.h"
#include "game/simulation/SleepEventHandle.h"

void RegisterSimulationTypes() {
    engine::ComponentTypes::Register<Project::GamePlay::FoodWorld>("FoodWorld");
    engine::ComponentTypes::Register<Project::Manager::GameManager2>("GameManager2");
    engine::ComponentTypes::Register<Project::GamePlay::Entity>("Entity");
    engine::ComponentTypes::Register<FillingObject>("FillingObject");
    engine::ComponentTypes::Register<PathSeeker>("PathSeeker");
    engine::ComponentTypes::Register<EatInSystem::Customer_EatIn>("Customer_EatIn");
    engine::ComponentTypes::Register<CustomerManager>("CustomerManager");
    engine::ComponentTypes::Register<EmergentEvent::SleepEventHandle>("SleepEventHandle");
    engine::ComponentTypes::Register<Project::GamePlay::BehaviourTree::StaffBehaviour>("StaffBehaviour");
}
