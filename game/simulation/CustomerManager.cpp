#include "game/simulation/CustomerManager.h"

bool CustomerManager::IsPaused() {
    const CustomerManager* manager = Instance();
    return manager && manager->isPaused;
}

void CustomerManager::Reflect(engine::Fields<CustomerManager>& f) {
    f.Field("takeOutWaitTrans", &CustomerManager::takeOutWaitTrans)
        .Field("takeEnterTrans", &CustomerManager::takeEnterTrans)
        .Field("takeOutDisableTrans", &CustomerManager::takeOutDisableTrans)
        .Field("isPaused", &CustomerManager::isPaused)
        .Field("MaxCustomer", &CustomerManager::MaxCustomer)
        .Field("customer_EatInPref", &CustomerManager::customer_EatInPref)
        .Field("customer_FattyBoyPref", &CustomerManager::customer_FattyBoyPref)
        .Field("takeOutCusomterPref", &CustomerManager::takeOutCusomterPref)
        .Field("needTakeOutCustomer", &CustomerManager::needTakeOutCustomer);
}
