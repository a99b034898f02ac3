#pragma once
// The level's customer service: the customer templates and the spawn-hold switch. The seat, table and
// station queries join with the seats and staff.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/framework/MonoSingleton.h"
#include "game/stations/ItemType.h"

class CustomerManager : public MonoSingleton<CustomerManager> {
public:
    engine::Ref<engine::SceneObject> takeOutWaitTrans;
    engine::Ref<engine::SceneObject> takeEnterTrans;
    engine::Ref<engine::SceneObject> takeOutDisableTrans;
    std::vector<ItemType> currentCustomerOrderFood;
    bool isPaused = false;
    int MaxCustomer = 2;
    // Template paths below "Prefabs/".
    std::string customer_EatInPref = "Customer/Customer_EatIn";
    std::string customer_FattyBoyPref = "Customer/Customer_FattyBoy";
    std::string takeOutCusomterPref = "Customer/Customer_TakeOut";
    bool needTakeOutCustomer = false;

    // True while spawning is held; also without a manager in the scene nothing is held.
    static bool IsPaused();
    void PauseSpawn(bool pause) { isPaused = pause; }

    static void Reflect(engine::Fields<CustomerManager>& f);
};
