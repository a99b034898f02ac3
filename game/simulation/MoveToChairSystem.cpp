/*
 * Run issues one walk request per customer, and two nested callbacks do the rest: the first turns
 * the customer on arrival and starts the delay, the second sets isArrived. Each callback finds the
 * world and the record again, because either may run long after Run has returned.
 */
#include "game/simulation/MoveToChairSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/RotateHelper.h"
#include "game/stations/EatInChair.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;

void MoveToChairSystem::Init(engine::ecs::World& world) {
    walking_ = &world.Filter<engine::ecs::Inc<Customer, MoveToChair>>();
    RunsOn(*walking_);
}

void MoveToChairSystem::Run(engine::ecs::World& world) {
    for (int entity : *walking_) {
        MoveToChair& move = world.Get<MoveToChair>(entity);
        // One request per record: AddMoveTo throws on a second one while the first is pending.
        if (move.isStartMove) continue;
        move.isStartMove = true;
        const EatInSystem::EatInChair* chair = world.Get<Chair>(entity).chair.Get();
        // Without a chair the point is null. MoveToSystem then treats the customer as already
        // there, so the delay still runs and isArrived is still set.
        TransformRef point = Facade::ToTransformRef(chair ? chair->moveToTrans.Get() : nullptr);
        const engine::ecs::EntityHandle handle = world.Handle(entity);
        Facade::MoveHelper::AddMoveTo(entity, point, true, [handle, point] {
            engine::ecs::World& w = *FoodWorld::Instance().world;
            // The customer may have been removed, or have lost its MoveToChair record, while
            // walking.
            if (!w.IsAlive(handle) || !w.Has<MoveToChair>(handle.id)) return;
            if (point) Facade::RotateHelper::ModifyRotate(handle.id, point->Rotation());
            Facade::CommonHelper::AddDelayAction(
                handle.id, ArriveDelay,
                [handle] {
                    engine::ecs::World& world = *FoodWorld::Instance().world;
                    if (!world.IsAlive(handle)) return;
                    if (MoveToChair* m = world.TryGet<MoveToChair>(handle.id)) m->isArrived = true;
                },
                0, nullptr);
        });
    }
}

}  // namespace Project::GamePlay::Ecs
