/*
 * Takes the game through start-up as a chain of asynchronous steps and tells the player where it
 * broke off. Start queues the steps in a BootFlow, registers a report provider that reads the same
 * flow, and launches Run, which awaits it. Steps lean on earlier ones, so their order matters: the
 * config is read before the stored level is checked against it, and the level is loaded near the
 * end. When the flow completes, its callback destroys the boot object; when a step throws, the
 * object stays.
 */
#include "game/framework/Boot.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/RunReport.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/config/Config.h"
#include "game/framework/ABTestKey.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/GameManager.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/LevelLoading.h"
#include "game/framework/LoadingPanelUI.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/TimeCheckManager.h"
#include "game/framework/UIManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/NetWorkDetectionManager.h"
#include "game/services/NetworkDetectionPanel.h"
#include "game/services/RemoteConfigClient.h"
#include "game/services/SdkStartup.h"

namespace GameBoot {

using engine::Task;

namespace {

// What a run's report shows of start-up: how far it got, the level, the wallet and the A/B groups.
void AddReport(engine::Ref<Boot> boot, std::shared_ptr<BootFlow> flow) {
    // The provider shares ownership of the flow, so the report can still list the steps after a
    // finished start-up has destroyed the boot object.
    engine::RunReport::Current().AddProvider([boot, flow](engine::Json& report) {
        // The 11 below is the number of Add calls in Start. A step added or removed there has to
        // change it too, or "finished" will be wrong.
        report["boot"] = {{"completedSteps", flow->CompletedSteps()},
                          {"failedStep", flow->FailedStep()},
                          {"finished", flow->CompletedSteps().size() == 11}};
        report["level"] = Data::GlobalData().Level();
        report["currentRestaurant"] = PlayerPrefs::GetInt("CurrentRestaurantData", 1);
        if (Data::LevelCount() > 0) {
            CurrencyDataModel& wallet = Data::Currency();
            report["wallet"] = {{"cash", wallet.Cash()},
                                {"gems", wallet.GemCount()},
                                {"tickets", wallet.TicketCount()},
                                {"tokens", wallet.TokenCount()}};
        }
        // The keys are walked by number from 1 up to and including DailyTask. A key numbered after
        // DailyTask stays out of the report until this bound is moved.
        if (ABTest::ABTestManager::IsInitialized()) {
            engine::Json groups = engine::Json::object();
            for (int k = 1; k <= static_cast<int>(ABTestKey::DailyTask); ++k) {
                auto key = static_cast<ABTestKey>(k);
                try {
                    // The right side is evaluated before the entry is created, so a lookup that
                    // throws leaves no empty entry behind.
                    groups[ABTestKeyName(key)] = ABGroupTypeName(ABTest::ABTestManager::GetABGroupTest(key));
                } catch (const std::out_of_range&) {
                    // A test without a row in the table has no group to show.
                }
            }
            report["abGroups"] = groups;
        }
    });
}

}  // namespace

void Boot::Awake() {
    // Step 10 replaces the first scene while the flow still runs.
    Owner().DontDestroyOnLoad();
}

void Boot::Start() {
    flow_ = std::make_shared<BootFlow>();
    // The names given here are what the log, the report and the failure message show.
    flow_->Add("InitGlobalGameSettings", [this] { return InitGlobalGameSettings(); })
        .Add("CheckGameVersion", [this] { return CheckGameVersion(); })
        .Add("LoadGameConfigAndData", [this] { return LoadGameConfigAndData(); })
        .Add("CreateGameManager", [this] { return CreateGameManager(); })
        .Add("CreateUIRoot", [this] { return CreateUIRoot(); })
        .Add("CheckNetwork", [this] { return CheckNetwork(); })
        .Add("InitSDKs", [this] { return InitSDKs(); })
        .Add("LoadingLevelPrepare", [this] { return LoadingLevelPrepare(); })
        .Add("WaitUntilRemoteDataReady", [this] { return WaitUntilRemoteDataReady(); })
        .Add("LoadingLevel", [this] { return LoadingLevel(); })
        .Add("InitTimeChecker", [this] { return InitTimeChecker(); });
    // Registered before the routine starts, so a run that fails in its very first step is still
    // described.
    AddReport(engine::Ref<Boot>(this), flow_);
    engine::StartRoutine(*this, Run(), [](std::exception_ptr) {
        // The flow has logged the failed step; the boot object stays, as does the loading panel.
    });
}

Task<void> Boot::Run() {
    engine::Ref<Boot> self(this);
    // The coroutine keeps its own share of the flow and a checked reference to the component, so
    // neither the loop over the steps nor the handler below depends on flow_ staying alive.
    std::shared_ptr<BootFlow> flow = flow_;
    try {
        auto run = flow->Run(
            [self] {
                if (self) engine::SceneObject::Destroy(&self->Owner());
            },
            needDebugFlow);
        co_await run;
    } catch (const std::exception& e) {
        // An early step can fail before there is a UI or a loading panel. The message is then
        // skipped, and the failure is left to the log and the BootOutcome.
        if (UIManager* ui = Managers::TryUI())
            if (LoadingPanelUI* panel = ui->LoadingPanel())
                panel->ShowFailure("Start-up failed at " + flow->FailedStep() + ": " + e.what());
        throw;
    }
}

Task<void> Boot::InitGlobalGameSettings() {
    engine::Time::SetTargetFrameRate(60);
    engine::Application::Current().GetOrAddService<ScreenSettings>().neverSleep = true;
    co_return;
}

Task<void> Boot::CheckGameVersion() {
    // A different stored version only records the new one: erasing every save on an app update
    // would throw the player's progress away.
    std::string stored = PlayerPrefs::GetString("Version", "");
    // An empty string means no version was stored yet, as on a first launch, and that is not
    // logged as a change.
    if (stored != kAppVersion && !stored.empty())
        engine::Log::Info("App version changed from " + stored + " to " + kAppVersion + "; saves are kept");
    PlayerPrefs::SetString("Version", kAppVersion);
    co_return;
}

Task<void> Boot::LoadGameConfigAndData() {
    // The config comes first because the range checks below ask it for MaxLevel.
    Config::LoadCFG();
    Data::LoadData();
    // A stored level outside the table (an older build with more levels, a damaged store) is pulled
    // back into range so every per-level lookup has a row.
    int level = Data::GlobalData().Level();
    // With a table of 30 levels, a stored 42 becomes 30 and a stored 0 becomes 1. The table needs
    // at least one level, since std::clamp requires its lower bound not to exceed the upper one.
    int clamped = std::clamp(level, 1, Config::MaxLevel());
    if (clamped != level) {
        engine::Log::Warning("GameLevel " + std::to_string(level) + " is outside 1.." + std::to_string(Config::MaxLevel()) +
                             "; using " + std::to_string(clamped));
        PlayerPrefs::SetInt("GameLevel", clamped);
    }
    int restaurant = PlayerPrefs::GetInt("CurrentRestaurantData", 1);
    // An invalid restaurant falls back to the corrected level, not to 1: with 30 levels, level 12
    // and restaurant 35 give restaurant 12. A missing entry reads as 1 and passes.
    if (restaurant < 1 || restaurant > Config::MaxLevel()) PlayerPrefs::SetInt("CurrentRestaurantData", clamped);
    co_return;
}

Task<void> Boot::CreateGameManager() {
    engine::SceneObject& object = engine::Resources::Current().Instantiate("GameManager");
    object.SetName("GameManager");
    GameManager& manager = object.GetComponent<GameManager>();
    // LoadingLevel replaces the scene later, and the manager has to survive that.
    object.DontDestroyOnLoad();
    co_await manager.Init();
}

Task<void> Boot::CreateUIRoot() { co_await Managers::UI().Init(); }

// Holds start-up until the device is online; this step sets no time limit of its own.
Task<void> Boot::CheckNetwork() {
    NetWorkDetectionManager* network = NetWorkDetectionManager::Instance();
    if (!network) throw std::runtime_error("NetWorkDetectionManager is missing");
    if (!network->CanAutoNetworkCheck) network->CanAutoNetworkCheck = true;
    engine::Ref<NetWorkDetectionManager> ref(network);
    // A destroyed manager also ends the wait, because otherwise the condition could never become
    // true and start-up would hang here.
    engine::WaitUntil online([ref] { return !ref || ref->IsOnline(); });
    co_await online;
}

Task<void> Boot::InitSDKs() {
    // Nothing is awaited here. Waiting for remote data is left to WaitUntilRemoteDataReady, which
    // lets LoadingLevelPrepare run in between.
    SDKTool::SdkStartup::InitSDKs();
    co_return;
}

Task<void> Boot::LoadingLevelPrepare() {
    LevelLoading* loader = LevelLoading::Instance();
    // Throwing makes this a failed step with a readable reason, which Run then shows on the panel.
    if (!loader) throw std::runtime_error("LevelLoading is missing");
    co_await loader->InitGamePrepare();
}

Task<void> Boot::WaitUntilRemoteDataReady() { co_await SDKTool::RemoteConfigClient::WaitForRemoteDataReady(); }

Task<void> Boot::LoadingLevel() {
    LevelLoading* loader = LevelLoading::Instance();
    auto* restaurants = RestaurantSystem::RestaurantManager::Instance();
    // Both objects are checked before loading begins, so a missing one cannot leave a level half
    // loaded.
    if (!loader) throw std::runtime_error("LevelLoading is missing");
    if (!restaurants) throw std::runtime_error("RestaurantManager is missing");
    co_await loader->LoadLevel(restaurants->CurrentRestaurant());
}

Task<void> Boot::InitTimeChecker() {
    TimeCheckManager::Instance().Initialize();
    co_return;
}

}  // namespace GameBoot
