/*
 * Each task is a small counter that advances by one bill per run and finishes on the run after its
 * last bill. With a moneyCount of 3, runs one to three create bills and run four adds the value
 * and calls back; with 0, the first run finishes it.
 */
#include "game/simulation/MoneyGenerationTaskSystem.h"

#include <utility>

#include "engine/ecs/World.h"
#include "game/framework/Managers.h"
#include "game/simulation/StationComponents.h"
#include "game/stations/MoneyStock.h"

namespace Project::GamePlay::Ecs {

void MoneyGenerationTaskSystem::Init(engine::ecs::World& world) {
    tasks_ = &world.Filter<engine::ecs::Inc<MoneyGenerationTask>>();
    RunsOn(*tasks_);
}

void MoneyGenerationTaskSystem::Run(engine::ecs::World& world) {
    for (int entity : *tasks_) {
        MoneyGenerationTask* task = world.TryGet<MoneyGenerationTask>(entity);
        if (!task) continue;
        MoneyStock* stock = task->moneyStock.Get();
        if (task->generatedAmount < task->moneyCount) {
            engine::SceneObject& bill = Managers::Resource().Create("Money");
            bill.GetTransform().SetPosition(task->position);
            // A missing pile does not stop the task: the count still advances and the callback
            // still runs.
            if (stock) stock->AddMoneyObjToStock(bill);
            ++task->generatedAmount;
            continue;
        }
        if (stock) stock->AddValue(task->totalValue);
        // Moved out first, because deleting the task destroys its callback; the callback then runs
        // with the task already gone.
        auto callback = std::move(task->callback);
        world.Delete<MoneyGenerationTask>(entity);
        if (callback) callback();
    }
}

}  // namespace Project::GamePlay::Ecs
