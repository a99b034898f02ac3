#pragma once
// Building, typing and ending eat-in customer entities. Works on FoodWorld::Instance(); "get" reads
// throw MissingComponentError when the record is missing.
#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatInState.h"

namespace EatInSystem {
class Customer_EatIn;
}

namespace Project::Helper::EcsComponentHelper {

struct CustomerHelper {
    // The entity with its walker parts (facing yaw 180), the Customer link, the carrier's entity and
    // CustomerState None.
    static int CreateCustomer(EatInSystem::Customer_EatIn& customer);
    static void ChangeCustomerState(int entityId, EatInSystem::Customer_EatInState state);
    // Sets "SitEat" and adds Eat; initialCount is the number of items on the entity's chair.
    static GamePlay::Ecs::Eat& AddEatComponent(int entityId, float eatTime);
    // Requires the Customer link. A trash count of 0 gives an infinite interval.
    static GamePlay::Ecs::ProduceTrash& AddProduceTrashComponent(int entityId, float eatTime, float trashCount);
    static void AddCustomerTogetherComponent(int entityId);
    // Adds TableOrder with the configured table-order probability.
    static void ChooseCustomerTypeByRandom(int entityId);
    // Decides counter or table-order customer once the entity has its chair.
    static void ChooseCustomerType(int entityId);
    // Ends the customer: leaves its line (the customers behind move up at once), asks for removal
    // of the entity and parks the object, and resets the object for its next life.
    static void DisableCustomer(int entityId, EatInSystem::Customer_EatIn* customer);

    // Removes the customer from the counter's line and sends everyone behind it one point forward.
    // Does nothing when the line does not hold it.
    static void RemoveFromLine(int counterEntity, int customerEntity);
    // Sends the customer to line point `index` of the counter; on arrival it stands in that line.
    static void SendToLinePoint(int counterEntity, int customerEntity, int index, bool overwrite);
};

}  // namespace Project::Helper::EcsComponentHelper
