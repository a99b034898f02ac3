#pragma once
// The shipped dialog root (with the HUD) on level 1 of the shipped data and a memory store, for the
// dialogs' and the HUD widgets' tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/data/Resources.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/task/Routines.h"
#include "game/config/Config.h"
#include "game/framework/Data.h"
#include "game/framework/GameTypes.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"

class DialogRootTest : public ::testing::Test {
protected:
    DialogRootTest() {
        app.SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
        RegisterGameTypes();
        Config::LoadCFG();
        Data::LoadData();
        PlayerPrefs::SetInt("GameLevel", 1);
        app.Scenes().LoadEmptyScene("Start");
    }
    // Instantiates the dialog root and lets its manager bind its layers.
    void OpenDialogRoot() {
        auto& root = engine::Resources::Current().Instantiate("UI/UIRoot");
        engine::StartRoutine(root.GetComponent<UIManager>().Init());
        app.Tick(0.02f);
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app.Tick(0.02f);
    }

    engine::Application app;
};
