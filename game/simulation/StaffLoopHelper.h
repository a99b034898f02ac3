#pragma once
// Steps the entity-driven staff loop shares (GoTakeingSystem, GoPuttingSystem, CleanSystem): walks,
// timed waits, table claims and the phase reset. The loop is built but no group of the world runs it.
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ecs/World.h"

namespace EatInSystem {
class Cleaner;
class EatInTable;
}  // namespace EatInSystem

namespace Project::GamePlay::Ecs {

struct StaffLoopHelper {
    // The staff object of the entity's Cleaner link; null when it is gone.
    static EatInSystem::Cleaner* Staff(engine::ecs::World& world, int entity);
    static bool IsTrashCleaner(engine::ecs::World& world, int entity);
    // Walking or waiting: the steps that act are skipped meanwhile.
    static bool Busy(engine::ecs::World& world, int entity);
    // Adds MoveToTarget and walks to the point; arrival removes MoveToTarget.
    static void Walk(engine::ecs::World& world, int entity, engine::SceneObject& point, bool rotate);
    // A timed wait ended by the processing-timer system, which then runs `done`.
    static void Wait(engine::ecs::World& world, int entity, float seconds, std::function<void()> done);
    // A 0.2 s wait after which the entity drops its target and goes to the wipe phase.
    static void ShortRetry(engine::ecs::World& world, int entity);
    static void Claim(EatInSystem::EatInTable& table, EatInSystem::Cleaner& staff);
    static void Release(EatInSystem::Cleaner& staff);
};

}  // namespace Project::GamePlay::Ecs
