/*
 * Runs the meal of each customer with an Eat record: time fills the bar, items leave the chair one
 * by one, and eatComplete marks the end. The flag is the only result, and a record that has it is
 * passed over from then on.
 */
#include "game/simulation/EatSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/framework/Managers.h"
#include "game/simulation/AnimatorParameters.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/stations/EatInChair.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;

void EatSystem::Init(engine::ecs::World& world) {
    eating_ = &world.Filter<engine::ecs::Inc<Customer, Eat>>();
    RunsOn(*eating_);
}

void EatSystem::Run(engine::ecs::World& world) {
    const float dt = engine::Time::DeltaTime();
    for (int entity : *eating_) {
        Eat& eat = world.Get<Eat>(entity);
        if (eat.eatComplete) continue;
        EatInSystem::Customer_EatIn* customer = world.Get<Customer>(entity).customer.Get();
        FillingObject* bar = customer ? customer->fill.Get() : nullptr;
        const Chair* seat = world.TryGet<Chair>(entity);
        EatInSystem::EatInChair* chair = seat ? seat->chair.Get() : nullptr;
        // Also the normal end of a meal: the last item leaves in one frame and the next frame
        // lands here with a count of 0. A missing or emptied chair ends the meal early.
        if (!chair || chair->IsEmpty() || eat.initialCount <= 0) {
            Facade::AnimatorHelper::SetAnimator(entity, Project::Helper::AnimatorHelper::SET_EAT_HASH, false);
            if (bar) bar->Show(false);
            eat.eatComplete = true;
            continue;
        }
        eat.eatTimer += dt;
        // A meal time of 0 or less counts as full progress, so one item leaves per frame.
        const float progress = eat.eatTime > 0 ? eat.eatTimer / eat.eatTime : 1.0f;
        if (bar) {
            bar->Show(true);
            bar->SetFill(progress);
        }
        // The count is at least 1 here, so the division holds. For 3 items and 12 seconds the
        // thresholds are 1/3, 1/2 and 1, reached at 4, 6 and 12 seconds.
        if (progress < 1.0f / static_cast<float>(eat.initialCount)) continue;
        if (engine::SceneObject* item = chair->Withdraw()) Managers::Pool().RecycleSceneObject(*item);
        --eat.initialCount;
    }
}

}  // namespace Project::GamePlay::Ecs
