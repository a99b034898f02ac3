#pragma once
// The simulation world with the shipped tables loaded, and a built counter with eight line points,
// its entry and exit points and one served area.
#include <memory>
#include <string>

#include "engine/sdk/LocalRemoteConfig.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/Data.h"
#include "game/simulation/Components.h"
#include "game/stations/Counter_Marvok.h"
#include "tests/game/stations/StationsFixture.h"

class CustomerTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        remote = std::make_shared<engine::LocalRemoteConfig>(app.MainThread());
        app.SetService<engine::RemoteConfigClient>(remote);
        Config::LoadCFG();
        Data::LoadData();
    }

    // Points along -z from the desk; the entry point lies behind the last one.
    Counter_Marvok& MakeCounter(bool needPlayerCash = false, int level = 1) {
        engine::SceneObject& object = engine::SceneObject::Create("Counter");
        auto& counter = object.AddComponent<Counter_Marvok>();
        for (int i = 0; i < 8; ++i) {
            auto& point = engine::SceneObject::Create("Point" + std::to_string(i), &object);
            point.GetTransform().SetPosition({0, 0, -1.0f * i});
            counter.linePoints.emplace_back(&point);
        }
        auto& entry = engine::SceneObject::Create("Entry", &object);
        entry.GetTransform().SetPosition({0, 0, -20});
        counter.shopEntryPoint.Reset(&entry);
        counter.shopDisablePoint.Reset(&engine::SceneObject::Create("Exit", &object));
        counter.cashPopSpawnPoint.Reset(&engine::SceneObject::Create("CashPop", &object));
        counter.counterServeArea = {Area::Area1};
        counter.needPlayerCash = needPlayerCash;
        counter.buildLevel = level;
        counter.InitBuild();
        return counter;
    }

    Project::GamePlay::Ecs::LineUp& Line(Counter_Marvok& counter) {
        return World().Get<Project::GamePlay::Ecs::LineUp>(counter.EntityId());
    }
    // Frames of 0.25 s until the next customer spawn tick has run, the first tick excluded.
    void NextSpawnTick() {
        const float interval = Config::SundryConfig().CustomerSpawnInterval();
        const int frames = static_cast<int>(interval / 0.25f + 0.999f);
        Frames(frames, 0.25f);
    }

    std::shared_ptr<engine::LocalRemoteConfig> remote;
};
