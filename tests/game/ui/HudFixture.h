/*
 * Brings up an application with settings and player data loaded, then offers frame stepping and
 * small builders for text and bar objects. The widgets under test are bound to what the builders
 * return, and the scene owns those objects. Time moves only when a test runs frames.
 */
#pragma once
// A level-1 world with the game's tables and a memory store, for the HUD's widgets.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/Config.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/Data.h"
#include "game/framework/GameTypes.h"
#include "game/framework/PlayerPrefs.h"

class HudTest : public ::testing::Test {
public:
    HudTest() {
        // The store is installed before anything is loaded or saved, so the level set below goes
        // to memory and each test starts with empty preferences.
        app.SetService<engine::PreferenceStore>(store);
        RegisterGameTypes();
        Config::LoadCFG();
        Data::LoadData();
        ABTest::ABTestManager::InitializeFromDefaults();
        PlayerPrefs::SetInt("GameLevel", 1);
        app.Scenes().LoadEmptyScene("Level");
    }
    void Run(float seconds) {
        // Steps of 0.02 s; the slack stops accumulated float error from adding one more.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app.Tick(0.02f);
    }
    static engine::Text& MakeTextFor(engine::SceneObject& parent, const char* name) { return MakeText(parent, name); }
    static engine::Image& MakeBarFor(engine::SceneObject& parent) { return MakeBar(parent, "Fill"); }
    static engine::Text& MakeText(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
        o.AddComponent<engine::RectTransform>();
        return o.AddComponent<engine::Text>();
    }
    static engine::Image& MakeBar(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& o = engine::SceneObject::Create(name, &parent);
        o.AddComponent<engine::RectTransform>();
        auto& image = o.AddComponent<engine::Image>();
        // The fill amount the tests read back has an effect on drawing only for this image type.
        image.type = engine::ImageType::Filled;
        return image;
    }

    engine::Application app;
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
};
