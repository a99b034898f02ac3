/*
 * Empties a customer's hands onto its chair at a fixed pace, using the timer and the completion
 * flag in PutOnFood. A missing customer or carrier counts as empty hands, so the step completes
 * instead of waiting forever.
 */
#include "game/simulation/PutOnFoodSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/Designer.h"
#include "game/stations/EatInChair.h"

namespace Project::GamePlay::Ecs {

void PutOnFoodSystem::Init(engine::ecs::World& world) {
    putting_ = &world.Filter<engine::ecs::Inc<PutOnFood>>();
    RunsOn(*putting_);
}

void PutOnFoodSystem::Run(engine::ecs::World& world) {
    const float dt = engine::Time::DeltaTime();
    for (int entity : *putting_) {
        PutOnFood& put = world.Get<PutOnFood>(entity);
        if (put.putComplete) continue;
        const EatInSystem::Customer_EatIn* customer = world.Get<Customer>(entity).customer.Get();
        Carrier* carrier = customer ? customer->carrier.Get() : nullptr;
        // Checked before the timer, so completion is noticed on the run after the last item
        // leaves, without waiting out another interval.
        if (!carrier || carrier->IsEmpty()) {
            put.putComplete = true;
            continue;
        }
        put.timer += dt;
        if (put.timer < Designer::WITHDRAW_INTERVAL) continue;
        if (EatInSystem::EatInChair* chair = world.Get<Chair>(entity).chair.Get()) carrier->WithdrawObjToOtherStorage(*chair);
        // Restarts from zero and drops the excess: with an interval of 0.1 and frames of 0.04, an
        // item goes at 0.12 and the next wait is again three frames. At most one item moves per
        // run.
        put.timer = 0;
    }
}

}  // namespace Project::GamePlay::Ecs
