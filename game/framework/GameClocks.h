#pragma once
// The two clocks the game reads: the device's local clock (the reset clock, offline income) and a
// clock the player cannot set (daily countdowns, the shop's free-gem day, restaurant offline rewards).
// Both default to the system clock; tests install manual ones.
#include <memory>

#include "engine/core/Application.h"
#include "engine/device/LocalClock.h"
#include "engine/device/SystemLocalClock.h"

struct GameClocks {
    std::shared_ptr<engine::LocalClock> local = std::make_shared<engine::SystemLocalClock>();
    std::shared_ptr<engine::LocalClock> trusted = std::make_shared<engine::SystemLocalClock>();

    static GameClocks& Current() { return engine::Application::Current().GetOrAddService<GameClocks>(); }
    static engine::LocalClock& Local() { return *Current().local; }
    static engine::LocalClock& Trusted() { return *Current().trusted; }
};
