/*
 * Drops trash on the table while a customer eats, by comparing the meal's timer with the next due
 * time kept in ProduceTrash. The Eat component marks the meal as running; once it is gone,
 * ProduceTrash is removed as well.
 */
#include "game/simulation/ProduceTrashSystem.h"

#include "engine/ecs/World.h"
#include "game/simulation/Components.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/EatInTableStorage.h"

namespace Project::GamePlay::Ecs {

void ProduceTrashSystem::Init(engine::ecs::World& world) {
    producing_ = &world.Filter<engine::ecs::Inc<ProduceTrash>>();
    RunsOn(*producing_);
}

void ProduceTrashSystem::Run(engine::ecs::World& world) {
    for (int entity : *producing_) {
        const Eat* eat = world.TryGet<Eat>(entity);
        if (!eat) {
            world.Delete<ProduceTrash>(entity);
            continue;
        }
        ProduceTrash& trash = world.Get<ProduceTrash>(entity);
        if (eat->eatTimer < trash.nextTrashTime) continue;
        const Chair* seat = world.TryGet<Chair>(entity);
        const EatInSystem::EatInChair* chair = seat ? seat->chair.Get() : nullptr;
        const EatInSystem::EatInTable* table = chair ? chair->GetTable() : nullptr;
        if (EatInSystem::EatInTableStorage* pile = table ? table->storage.Get() : nullptr) pile->CreateTrashToStore();
        // Advances from the due time and not from the timer, so a late frame does not shift the
        // schedule. With an interval of 5 and a timer that jumps from 4 to 11, the items due at 5
        // and 10 come on two successive runs. The time also advances when no table storage is
        // found.
        trash.nextTrashTime += trash.trashInterval;
    }
}

}  // namespace Project::GamePlay::Ecs
