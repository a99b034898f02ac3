/*
 * Raises the event after the call, whether or not a customer was there.
 */
#include "game/liveops/RVItem_TakeOutCustomer.h"

#include "game/simulation/TakeOutCustomer.h"

void RVItem_TakeOutCustomer::GetRVReward() {
    if (TakeOutCustomer* customer = TakeOutCustomer::Instance()) customer->EnableTakeOutRightNow();
    RaiseGotRvProps();
}
