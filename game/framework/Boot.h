#pragma once
// The first scene's boot object: brings the game from a cold start to a playable level through the
// eleven start-up steps, then destroys itself.
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/task/Task.h"
#include "game/framework/BootFlow.h"

namespace GameBoot {

// The display settings start-up fixes: the screen never dims or sleeps while the game runs.
struct ScreenSettings {
    bool neverSleep = false;
};

// The app's version string; a different stored "Version" means the app was updated.
inline constexpr const char* kAppVersion = "0.1.0";

class Boot : public engine::Component {
public:
    bool needDebugFlow = false;

    void Awake() override;
    void Start() override;

    engine::Task<void> InitGlobalGameSettings();
    engine::Task<void> CheckGameVersion();
    engine::Task<void> LoadGameConfigAndData();
    engine::Task<void> CreateGameManager();
    engine::Task<void> CreateUIRoot();
    engine::Task<void> CheckNetwork();
    engine::Task<void> InitSDKs();
    engine::Task<void> LoadingLevelPrepare();
    engine::Task<void> WaitUntilRemoteDataReady();
    engine::Task<void> LoadingLevel();
    engine::Task<void> InitTimeChecker();

    const BootFlow* Flow() const { return flow_.get(); }

    static void Reflect(engine::Fields<Boot>& f) { f.Field("needDebugFlow", &Boot::needDebugFlow); }

private:
    engine::Task<void> Run();
    std::shared_ptr<BootFlow> flow_;
};

}  // namespace GameBoot
