/*
 * Advances the cashing timer of each customer, shows the progress on the bar of the counter it
 * stands at, and swaps Cashing for Pay when the time is up. The counter is reached through the
 * customer's InLine record, so that record must exist as long as Cashing does.
 */
#include "game/simulation/CashingSystem.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/stations/Counter_Marvok.h"

namespace Project::GamePlay::Ecs {

void CashingSystem::Init(engine::ecs::World& world) {
    cashing_ = &world.Filter<engine::ecs::Inc<Customer, Cashing>>();
    RunsOn(*cashing_);
}

void CashingSystem::Run(engine::ecs::World& world) {
    const float dt = engine::Time::DeltaTime();
    std::vector<int> done;
    for (int entity : *cashing_) {
        const InLine& inLine = world.Get<InLine>(entity);
        Counter_Marvok* counter = world.Get<Counter>(inLine.lineUpId).counter.Get();
        Cashing& cashing = world.Get<Cashing>(entity);
        cashing.timer += dt;
        // Without a counter the time is 0, so the step ends on its first run.
        const float fillTime = counter ? counter->FillTime : 0.0f;
        if (counter) {
            if (auto* bar = counter->fill.Get()) {
                bar->Show(true);
                // A FillTime of 2 with the timer at 0.5 fills a quarter. The check avoids dividing
                // by zero.
                bar->SetFill(fillTime > 0 ? cashing.timer / fillTime : 1.0f);
            }
        }
        if (cashing.timer >= fillTime) done.push_back(entity);
    }
    // The records are swapped after the loop, so the filter does not change while it is being
    // walked.
    for (int entity : done) {
        world.GetOrAdd<Pay>(entity);
        world.Delete<Cashing>(entity);
    }
}

}  // namespace Project::GamePlay::Ecs
