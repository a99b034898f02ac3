#include "game/framework/SceneVariables.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "game/config/Config.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/config/WorldConfig.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameDataModel.h"
#include "game/framework/GameManager.h"
#include "game/framework/CameraController.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/progression/StarSystem.h"
#include "game/ui/NewLevelPanel.h"
#include "game/ui/SkillGroupUpgradePanel.h"
#include "game/ui/SkillSelectPanel.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/SkillSelect.h"
#include "game/services/Analytics.h"
#include "game/services/PlayerFacts.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/AreaProp.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/BuildableObject_Scelect.h"
#include "game/progression/IBuildable.h"
#include "game/progression/LockObject.h"
#include "game/progression/SelectBuild.h"
#include "game/progression/WorldUpgrades.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/WashUpSink.h"
#include "game/tutorial/RestaurantDoor.h"

namespace {

// " (in <scene file>, field ...)": where a designer finds the object a message names.
std::string InSceneFile(const engine::SceneObject& object, const std::string& field = "") {
    const engine::Scene* scene = object.GetScene();
    if (!scene) return "";
    const bool files = engine::Application::Current().TryGetService<engine::Resources>() != nullptr;
    return " (in " + (files ? engine::Resources::Current().SceneFile(scene->Name()).string() : "scene " + scene->Name()) +
           (field.empty() ? "" : ", field '" + field + "'") + ")";
}

}  // namespace

void SceneVariables::Start() {
    if (Instance() != this) return;
    if (auto* switcher = AreaEnvSwitcher::Instance()) switcher->InitEnv();

    // Only active objects under the props root take part, in scene order.
    std::vector<AreaProp*> areas;
    if (SceneProps) {
        areas = SceneProps->GetComponentsInChildren<AreaProp>(false);
        washUpSinks_ = SceneProps->GetComponentsInChildren<EatInSystem::WashUpSink>(false);
    }

    // A designer slip (two registries for one area) is logged and that registry skipped, so the
    // rest of the level still starts.
    for (AreaProp* area : areas) {
        if (areaPropDic_.count(area->area)) {
            engine::Log::Error("SceneVariables: area " + AreaName(area->area) + " is registered twice; " +
                               area->Owner().Name() + " is skipped" + InSceneFile(area->Owner(), "area"));
            continue;
        }
        area->Init();
        areaPropDic_[area->area] = area;
    }

    // Build spots load their saved level and show it, in scene order; a duplicate id is logged and
    // that spot left out of the registry (it still shows its saved state).
    if (SceneProps) {
        for (BuildableObject* build : SceneProps->GetComponentsInChildren<BuildableObject>(false)) {
            build->LoadData(0);
            if (IBuildable* owner = build->GetIBuildable())
                owner->InitBuild();
            else
                engine::Log::Error("SceneVariables: build spot " + build->Owner().Name() + InSceneFile(build->Owner()) +
                                   " has no IBuildable");
            if (!buildDic_.emplace(build->BuildID, build).second)
                engine::Log::Error("SceneVariables: build id " + std::to_string(build->BuildID) + " is registered twice; " +
                                   build->Owner().Name() + " is skipped" + InSceneFile(build->Owner(), "BuildID"));
        }
        // Locks read the build levels, so they bind after every spot has loaded.
        for (LockObject* lock : SceneProps->GetComponentsInChildren<LockObject>(false)) lock->Bind();
        // Stations with a choice of looks read their appearance rows once the spots have loaded.
        for (SelectBuild* look : SceneProps->GetComponentsInChildren<SelectBuild>(false)) look->LoadConfig();
        BuildableObject_Scelect::InstallReport();
    }

    // Customer spawning starts after the areas, build spots and locks are ready.
    if (auto* spawn = Project::Manager::SpawnManager::TryInstance()) spawn->InitSpawn();

    // Stats start bare with the player: the bought world upgrades are applied again at every start.
    WorldUpgrades::ReapplyStored();
    // Stats start bare with every level: each configured skill is announced at its saved level.
    if (Data::LevelCount() > 0) {
        SkillSelectSystem::SkillSelectManager::ReapplyAll();
        SkillSelectSystem::SkillSelectManager::AddReport();
    }
    PreloadSkillDialog();

    // The item-cell rows of the world configuration; a type listed twice keeps its first row.
    if (Data::LevelCount() > 0) {
        for (const ItemCellConfig& cell : WorldConfig().itemCellConfigs) {
            if (!itemCells_.emplace(cell.itemType, &cell).second)
                engine::Log::Error("SceneVariables: item cell " + ItemTypeName(cell.itemType) + " is listed twice in " +
                                   engine::Resources::Current().ResourceFile(Config::GetCurrentLevelConfig().worldConfig.Path()).string() +
                                   " (field 'itemCellConfigs'); the later row is skipped");
        }
    }

    if (auto* gameManager = GameManager::Instance(); gameManager && gameManager->EnterGameToLoadingEvent()) {
        gameManager->SetEnterGameToLoadingEvent(false);
        EventCenter::Invoke("OnLoadingEnterGameEvent");
    }
    started_ = true;
}

void SceneVariables::OnEnable() {
    StarSystem::onLevelChanged().Add(this, [this] { OnLevelUp(); });
    SkillExpSystem::ExperienceSystem::onLevelUp().Add(this, [this] { OnSkillExpLevelUp(); });
}

void SceneVariables::OnDisable() {
    StarSystem::onLevelChanged().Remove(this);
    SkillExpSystem::ExperienceSystem::onLevelUp().Remove(this);
}

// [SECTION] the level-up dialog queue

void SceneVariables::OnLevelUp() { OnLevelUp_OpenLevelUpPanel(); }

void SceneVariables::OnLevelUp_OpenLevelUpPanel() {
    UIManager* ui = Managers::TryUI();
    if (!ui || Instance() != this) return;
    NewLevelPanel* panel = ui->OpenUI<NewLevelPanel>();
    const int level = StarSystem::CurLevel();
    Data::Game().EqueueNotGetRewardLevel(level);
    if (panel && !panel->IsSeqing) {
        levelUpSeq_.Stop();
        levelUpSeq_ = engine::StartRoutine(*this, ShowNotGetRewardLevelPanel_Level(level));
    }
}

engine::Task<void> SceneVariables::ShowNotGetRewardLevelPanel_Level(int level) {
    UIManager* ui = Managers::TryUI();
    NewLevelPanel* opened = ui ? ui->OpenUI<NewLevelPanel>() : nullptr;
    if (!opened) co_return;
    engine::Ref<NewLevelPanel> panel(opened);
    engine::Ref<SceneVariables> self(this);
    opened->IsSeqing = true;
    opened->SetData(level, [self, panel] {
        if (self) self->UnlockReachedLocks();
        GameDataModel& queue = Data::Game();
        if (!queue.GameData().notGetRewardLevelQueue.empty()) queue.DequeueNotGetRewardLevel();
        if (panel) panel->IsSeqing = false;
    });
    engine::WaitUntil closed([panel] { return !panel || !panel->IsSeqing; });
    co_await closed;
    // The dialog has finished closing by the next frame; only then may it open for the next level.
    co_await engine::NextFrame();
    const auto& queue = Data::Game().GameData().notGetRewardLevelQueue;
    if (!queue.empty()) levelUpSeq_ = engine::StartRoutine(*this, ShowNotGetRewardLevelPanel_Level(queue.front()));
}

// The skill dialog is loaded, hidden, with the level, so that its rows' red dots reach the HUD's
// upgrade button before the dialog is first opened.
void SceneVariables::PreloadSkillDialog() {
    UIManager* ui = Managers::TryUI();
    if (!ui || !ui->PopLayer() || ui->TryGetLoaded("SkillGroupUpgradePanel")) return;
    if (Data::LevelCount() == 0 || !Config::GetCurrentLevelConfig().skillGroupConfig.IsSet())
        return;
    auto* dialog = ui->LoadUI<SkillSelectSystem::SkillGroupUpgradePanel>("SkillGroupUpgradePanel");
    if (!dialog) return;
    dialog->Owner().SetParent(ui->PopLayer(), false);
    if (dialog->canvas) dialog->canvas->SetEnabled(false);
}

// [SECTION] the skill offer

void SceneVariables::OnSkillExpLevelUp() { OnLevelUp_OpenSelectPanel(); }

void SceneVariables::OnLevelUp_OpenSelectPanel() {
    if (Instance() != this || !Managers::TryUI()) return;
    skillOfferQueue_.push_back(SkillExpSystem::ExperienceSystem::CurrentLevel());
    // One offer at a time: a running sequence picks the queued levels up when its dialog closes.
    if (skillOfferQueue_.size() == 1) skillOfferSeq_ = engine::StartRoutine(*this, ShowNotGetRewardLevelPanel(skillOfferQueue_.front()));
}

engine::Task<void> SceneVariables::ShowNotGetRewardLevelPanel(int expLevel) {
    using namespace SkillSelectSystem;
    std::vector<SkillConfig*> options;
    if (Config::GetCurrentLevelConfig().skillSelectConfig.IsSet()) options = SkillSelectManager::GetOfferSkills(expLevel, 3);
    UIManager* ui = Managers::TryUI();
    SkillSelectPanel* opened = options.empty() || !ui ? nullptr : ui->OpenUI<SkillSelectPanel>();
    if (opened) {
        engine::Ref<SkillSelectPanel> panel(opened);
        opened->IsSeqing = true;
        std::string names;
        for (const SkillConfig* option : options) names += std::to_string(option->Name) + "_";
        Project::Analytics::Analytics::LogEvent("OnSkillPanelShow", {{"SkillNames", names},
                                                                     {"Level", PlayerFacts::Level()},
                                                                     {"StarLevel", StarSystem::CurLevel()},
                                                                     {"ExpLevel", expLevel}});
        opened->SetSkillCell(expLevel, options, [panel] {
            if (panel) panel->IsSeqing = false;
        });
        engine::WaitUntil closed([panel] { return !panel || !panel->IsSeqing; });
        co_await closed;
        co_await engine::NextFrame();
    }
    if (!skillOfferQueue_.empty()) skillOfferQueue_.erase(skillOfferQueue_.begin());
    if (!skillOfferQueue_.empty())
        skillOfferSeq_ = engine::StartRoutine(*this, ShowNotGetRewardLevelPanel(skillOfferQueue_.front()));
}

void SceneVariables::UnlockReachedLocks() {
    if (!SceneProps) return;
    for (LockObject* lock : SceneProps->GetComponentsInChildren<LockObject>(false)) {
        if (!lock->CheckReqMet()) continue;
        bool waiting = false;
        for (auto& w : waitUnlockObjects) waiting = waiting || w.Get() == lock;
        if (waiting) continue;
        CameraController* camera = Managers::CameraController();
        if (!camera) {
            lock->Unlock();
            continue;
        }
        waitUnlockObjects.emplace_back(lock);
        engine::Ref<LockObject> target(lock);
        engine::Ref<SceneVariables> self(this);
        camera->Focus(
            lock->Position(), lock->Duration(), 11, nullptr,
            [target] {
                if (target) target->Unlock();
            },
            nullptr,
            [target, self] {
                if (!self) return;
                auto& list = self->waitUnlockObjects;
                for (auto it = list.begin(); it != list.end(); ++it)
                    if (it->Get() == target.Get()) {
                        list.erase(it);
                        break;
                    }
            });
    }
}

BuildableObject* SceneVariables::GetBuild(int buildId) const {
    auto it = buildDic_.find(buildId);
    return it == buildDic_.end() ? nullptr : it->second;
}

GameTutorial::RestaurantDoor* SceneVariables::RestaurantDoor() const {
    return restaurantDoor ? restaurantDoor->TryGetComponent<GameTutorial::RestaurantDoor>() : nullptr;
}

::WorldConfig& SceneVariables::WorldConfig() { return Config::GetCurrentLevelConfig().WorldConfig(); }

engine::Camera* SceneVariables::MainCamera() {
    if (!mainCamera_) mainCamera_.Reset(engine::Camera::Main());
    return mainCamera_.Get();
}
