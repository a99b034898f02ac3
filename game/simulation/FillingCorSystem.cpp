/*
 * Counts work cycles up over frames and closes them in two steps, marking in one run and cleaning
 * up in a later one. The bar is borrowed from the entity's Fill record, and a cycle without one is
 * timed just the same.
 */
#include "game/simulation/FillingCorSystem.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/FillingObject.h"
#include "game/simulation/TimerComponents.h"

namespace Project::GamePlay::Ecs {

void FillingCorSystem::Init(engine::ecs::World& world) {
    cycles_ = &world.Filter<engine::ecs::Inc<FillingCor>>();
    RunsOn(*cycles_);
}

void FillingCorSystem::Run(engine::ecs::World& world) {
    const float dt = engine::Time::DeltaTime();
    for (int entity : *cycles_) {
        FillingCor* cycle = world.TryGet<FillingCor>(entity);
        if (!cycle) continue;
        const ProcessingTime& length = world.Get<ProcessingTime>(entity);
        const Fill* fill = world.TryGet<Fill>(entity);
        FillingObject* bar = fill ? fill->fillingObject.Get() : nullptr;
        if (cycle->isFinished) {
            if (bar) bar->Show(false);
            auto done = std::move(cycle->onFillingDone);
            world.Delete<FillingCor>(entity);
            world.Delete<ProcessingTime>(entity);
            if (done) done();
        } else if (cycle->acuProcesstingTime < length.time) {
            // With a length of 1 and frames of 0.4 s the sums are 0.4, 0.8 and 1.2; the fourth run
            // marks the cycle and the fifth ends it. A length of 0 never gets to the division
            // below.
            cycle->acuProcesstingTime += dt;
            if (bar) bar->SetFill(cycle->acuProcesstingTime / length.time);
        } else {
            cycle->isFinished = true;
            if (bar) bar->SetFill(1);
        }
    }
}

}  // namespace Project::GamePlay::Ecs
