/*
 * Runs a timed wait through two records on the staff entity: OnStart writes them, OnUpdate reads
 * them and mirrors the progress on the bar, and OnEnd removes what is left. The entity id found in
 * OnStart ties the three together, and a negative id makes the wait fail.
 */
#include "game/simulation/BehaviourTree/FillWait.h"

#include "engine/ecs/World.h"
#include "game/simulation/BehaviourTree/StaffOwner.h"
#include "game/simulation/FillingObject.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/TimerComponents.h"

namespace Project::GamePlay::BehaviourTree {

namespace {
engine::ecs::World& EcsWorld() { return FoodWorld::Instance().EcsWorld(); }
}  // namespace

void FillWait::OnStart() {
    entity_ = StaffOwner::Entity(*this);
    if (entity_ < 0) return;
    engine::ecs::World& world = EcsWorld();
    // Assigning a fresh record clears progress left by an earlier wait, which would otherwise
    // shorten this one.
    world.GetOrAdd<Ecs::FillingCor>(entity_) = Ecs::FillingCor{};
    world.GetOrAdd<Ecs::ProcessingTime>(entity_).time = waitTime.Get();
}

engine::bt::TaskStatus FillWait::OnUpdate() {
    if (entity_ < 0) return engine::bt::TaskStatus::Failure;
    engine::ecs::World& world = EcsWorld();
    const Ecs::FillingCor* cycle = world.TryGet<Ecs::FillingCor>(entity_);
    const Ecs::ProcessingTime* length = world.TryGet<Ecs::ProcessingTime>(entity_);
    FillingObject* bar = nullptr;
    if (const Ecs::Fill* fill = world.TryGet<Ecs::Fill>(entity_)) bar = fill->fillingObject.Get();
    // Gone means the timer system finished the wait and ended it.
    const bool done = !cycle || !length || cycle->isFinished || cycle->acuProcesstingTime >= length->time;
    if (done) {
        if (bar) {
            bar->SetFill(1);
            bar->Show(false);
        }
        return engine::bt::TaskStatus::Success;
    }
    // With 1.5 of 6 seconds passed the bar is set to 0.25.
    if (bar) bar->SetFill(length->time > 0 ? cycle->acuProcesstingTime / length->time : 1);
    return engine::bt::TaskStatus::Running;
}

void FillWait::OnEnd() {
    if (entity_ < 0) return;
    FoodWorld* food = FoodWorld::TryInstance();
    // The end may come after the world or the entity is gone, so both are checked before any
    // record is touched.
    if (!food || !food->world || !food->world->IsAlive(entity_)) return;
    food->world->DeleteIfPresent<Ecs::FillingCor>(entity_);
    food->world->DeleteIfPresent<Ecs::ProcessingTime>(entity_);
}

}  // namespace Project::GamePlay::BehaviourTree
