#pragma once
// A fresh application with the level's simulation world and a log that tests read.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/ecs/World.h"
#include "engine/log/Log.h"
#include "engine/log/Sinks.h"
#include "game/simulation/FoodWorld.h"

class SimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::AddSink(log);
        foodWorld = &Project::GamePlay::FoodWorld::Instance();
    }
    void TearDown() override { engine::Log::RemoveSink(log); }

    engine::ecs::World& World() { return *foodWorld->world; }
    // Frames of `dt` seconds of game time (several fixed steps each when dt is large enough).
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) app.Tick(dt);
    }

    engine::Application app;
    std::shared_ptr<engine::MemorySink> log = std::make_shared<engine::MemorySink>();
    Project::GamePlay::FoodWorld* foodWorld = nullptr;
};
