/*
 * Copies the joystick direction onto the player's entity while the component is enabled. Nothing
 * is written until a world exists and the entity named by playerEntityId is alive.
 */
#include "game/simulation/PlayerInputListener.h"

#include "engine/core/Application.h"
#include "engine/device/Joystick.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/MovementComponents.h"

void PlayerInputListener::OnEnable() {
    engine::Log::Info("添加playerinput");
    subscribed_ = true;
}

void PlayerInputListener::OnDisable() { subscribed_ = false; }

void PlayerInputListener::Update() {
    if (!subscribed_) return;
    auto* food = Project::GamePlay::FoodWorld::TryInstance();
    if (!food || !food->world || !food->world->IsAlive(food->playerEntityId)) return;
    const engine::JoystickDirection stick =
        engine::Application::Current().GetOrAddService<engine::Joystick>().Direction();
    // Adds the component if it is absent and otherwise replaces the reading, so only the latest
    // direction counts and readings never pile up.
    food->world->GetOrAdd<Project::GamePlay::Ecs::JoystickValue>(food->playerEntityId).value = {stick.x, stick.y};
}
