/*
 * A countdown gates all the work here, so both joining and leaving the line happen only on a tick.
 * A new customer goes through a fixed order: spawned, appended to CustomerIds, switched to the
 * walking state, then sent to the point that matches its place. Removal comes after spawning, so a
 * place freed on this tick can be filled on the next one at the earliest.
 */
#include "game/simulation/LineUpSystem.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/simulation/Components.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/Counter_Marvok.h"

namespace Project::GamePlay::Ecs {

using Helper = Project::Helper::EcsComponentHelper::CustomerHelper;

void LineUpSystem::Init(engine::ecs::World& world) {
    lines_ = &world.Filter<engine::ecs::Inc<LineUp>>();
    paid_ = &world.Filter<engine::ecs::Inc<InLine, RemoveInLine>>();
}

float LineUpSystem::TimeInterval() { return Config::SundryConfig().CustomerSpawnInterval(); }

void LineUpSystem::Run(engine::ecs::World& world) {
    timer_ -= engine::Time::DeltaTime();
    // The timer starts at 0, so the first frame passes. With an interval of 2 s and frames of 0.3
    // s, the next tick comes on the seventh frame, at 2.1 s; the extra 0.1 s is not carried over.
    if (timer_ > 0) return;
    // Without counters the level's tables need not be loaded; the first counter then ticks at once.
    if (lines_->Size() == 0) return;
    timer_ = TimeInterval();

    for (int counterEntity : *lines_) {
        world.Get<LineUp>(counterEntity);
        Counter_Marvok* counter = world.Get<Counter>(counterEntity).counter.Get();
        // Level 0 or a missing counter object blocks spawning only; the removal below still runs.
        const bool built = counter && counter->Level() >= 1;
        if (built && !world.Get<LineUp>(counterEntity).IsLineFull() && !CustomerManager::IsPaused()) {
            const std::vector<::Area> areas = counter->counterServeArea;
            const int customer = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn(
                world.Get<LineUp>(counterEntity).startPosition, counter->shopDisablePoint.Get(), areas);
            // Looked up again after the spawn instead of being held across it, since spawning adds
            // to the world.
            LineUp& line = world.Get<LineUp>(counterEntity);
            line.CustomerIds.push_back(world.Handle(customer));
            Helper::ChangeCustomerState(customer, EatInSystem::Customer_EatInState::MovingToTheCounter);
            // The newcomer's index is the length after the push minus one: the third customer goes
            // to line point 2.
            Helper::SendToLinePoint(counterEntity, customer, line.LineLength() - 1, false);
        }
        // Copied first: taking a customer out changes the filter being walked.
        std::vector<int> paid;
        for (int customer : *paid_) paid.push_back(customer);
        for (int customer : paid) {
            // Checked again for each customer, because an earlier removal in this loop may have
            // changed the records.
            if (world.Has<InLine>(customer) && world.Has<RemoveInLine>(customer))
                Helper::RemoveFromLine(counterEntity, customer);
        }
    }
}

}  // namespace Project::GamePlay::Ecs
