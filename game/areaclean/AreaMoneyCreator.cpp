/*
 * Spawns a money burst for the player and schedules the pickup of what is left in it.
 */
#include "game/areaclean/AreaMoneyCreator.h"

#include "engine/core/Ref.h"
#include "engine/task/Routines.h"
#include "game/framework/VantoUtility.h"
#include "game/stations/MoneyBurst.h"

MoneyBurst& AreaMoneyCreator::CreateMoneyBurstCollector(engine::Vec3 position) {
    MoneyBurst& burst = MoneyBurst::CreateMoneyBurst(position, moneyBurstRadius);
    burst.Burst(flyMoneyCount, flyMoneyValue, position, 1, 0, 360);
    // The handle reads empty once the player's touch has ended the burst.
    engine::Ref<MoneyBurst> handle(&burst);
    engine::StartRoutine(*this, VantoUtility::DelayCall(lateToCollectTime, [handle] {
        // When the delay ends the burst may already be gone or emptied, so both are tested first.
        if (handle && handle->stockAmount > 0) handle->CollectMoney();
    }));
    return burst;
}
