/*
 * Takes an investor area from its lock, through an optional visit, to its grass. Opening either
 * shows the price label or saves a pending visit and sends the guest, whose departure shows the
 * label. Completing a build step switches the environment and starts the original grass or, when
 * there is none to clear, the floor grass. Two PlayerPrefs flags carry the visit and the clearing
 * over a restart; their keys need the build spot to have been looked up first.
 */
#include "game/progression/InvestorZone.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/LoopGrassFloor.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/config/Config.h"
#include "game/config/GamePlayConfig.h"
#include "game/config/cfg/Tables.h"
#include "game/framework/CameraController.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/AreaEnvSwitcher.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/Investor.h"
#include "game/tutorial/Tutorial.h"

void InvestorZone::OnEnable() { EventCenter::AddListener<Area>("OnGrassAreaClean", this, &InvestorZone::OnGrassClean); }

void InvestorZone::OnDisable() { EventCenter::RemoveListener<Area>("OnGrassAreaClean", this, &InvestorZone::OnGrassClean); }

BuildableObject* InvestorZone::GetBuild() {
    if (!build_) build_ = Owner().TryGetComponent<BuildableObject>();
    return build_;
}

const cfg::build::InvestorConfig* InvestorZone::InvestorConfig() {
    // The flag caches a failed lookup as well, so a missing row is logged once and not on every
    // call.
    if (!configLooked_) {
        configLooked_ = true;
        BuildableObject* build = GetBuild();
        config_ = build ? Config::GameTables().TbInvestor().GetOrDefault(build->BuildID) : nullptr;
        if (!config_) engine::Log::Error("InvestorZone " + Owner().Name() + ": the investor table has no row for its build id");
    }
    return config_;
}

// Build 7 in game level 2 gives "GrassCleanDone_BuildID7_GameLevel2", so the same build id in
// another level has its own flags. The cached spot is read without a lookup; until GetBuild has
// found it the id is 0.
std::string InvestorZone::Key(const char* prefix) const {
    const int id = build_ ? build_->BuildID : 0;
    return std::string(prefix) + "_BuildID" + std::to_string(id) + "_GameLevel" + std::to_string(Data::GlobalData().Level());
}

bool InvestorZone::GrassCleanDone() const { return PlayerPrefs::GetInt(Key("GrassCleanDone"), 0) == 1; }

void InvestorZone::SetGrassCleanDone(bool done) { PlayerPrefs::SetInt(Key("GrassCleanDone"), done ? 1 : 0); }

bool InvestorZone::InvestorVisitPending() const { return PlayerPrefs::GetInt(Key("InvestorVisit"), 0) == 1; }

// Tests that the key exists, not its value: the 0 left by a finished visit still counts as begun,
// which keeps SetUnlock from starting a second one.
bool InvestorZone::InvestorVisitBegun() const { return PlayerPrefs::HasKey(Key("InvestorVisit")); }

void InvestorZone::SetVisitPending(bool pending) { PlayerPrefs::SetInt(Key("InvestorVisit"), pending ? 1 : 0); }

void InvestorZone::SetUnlock(bool unlock) {
    _isUnlcoked = unlock;
    // Called for its side effect: the keys read below take their id from the cached spot.
    GetBuild();
    if (!unlock) {
        if (costLabel) costLabel->SetActive(false);
        return;
    }
    // The visit is not part of the lock: one cut short by a stop comes again now.
    if (InvestorVisitPending()) {
        if (costLabel) costLabel->SetActive(false);
        // Skips the ten-second wait of Unlock. The pending flag stays set until the label is
        // shown, so another stop would repeat the visit again.
        InvestorUnlock();
        return;
    }
    // A lock with nothing to wait for (or met while the game was away) opens at the start, never in
    // play: the visit it owes an unbuilt zone comes now, once.
    const BuildableObject* build = GetBuild();
    const auto* config = InvestorConfig();
    if (!InvestorVisitBegun() && build && build->buildLevel <= 0 && config && config->NeedInvestor) Unlock();
}

void InvestorZone::Unlock() {
    _isUnlcoked = true;
    GetBuild();
    const auto* config = InvestorConfig();
    if (!config || !config->NeedInvestor) {
        if (costLabel) costLabel->SetActive(true);
        return;
    }
    if (costLabel) costLabel->SetActive(false);
    // Saved before the wait begins, so a stop during these ten seconds still leaves the visit
    // owed.
    SetVisitPending(true);
    engine::Ref<InvestorZone> self(this);
    engine::StartRoutine(*this, VantoUtility::DelayCall(10, [self] {
        if (self) self->InvestorUnlock();
    }));
}

void InvestorZone::InvestorUnlock() {
    Investor* guest = investor.Get();
    const auto* config = InvestorConfig();
    // With no guest or no config row the visit is passed over and the label shown, so the zone can
    // still be paid for.
    if (!guest || !config) {
        UnlockCostLabel();
        return;
    }
    engine::Ref<Investor> guestRef(guest);
    // The camera turns to the guest two seconds into his visit; UnlockCostLabel releases it again.
    engine::StartRoutine(*this, VantoUtility::DelayCall(2, [guestRef] {
        if (!guestRef) return;
        if (auto* camera = Managers::CameraController()) camera->AimTo(guestRef->Owner());
    }));
    guest->Owner().GetTransform().SetPosition({0, 0, 0});
    guest->Owner().SetActive(true);
    guest->CreateEntity();
    engine::Ref<InvestorZone> self(this);
    // Registered before he sets off, because leaving consumes the list. That also means a later
    // visit adds its handler to an empty list.
    guest->onInvestorComplete.push_back([self] {
        if (self) self->UnlockCostLabel();
    });
    // The lines and the reward must be in place before the walk, whose arrival opens the dialog or
    // pays the gift directly.
    guest->InitInvestor(*config);
    guest->EnterRestaurant();
}

engine::SceneObject* InvestorZone::CreateEffect(const std::string& path) {
    // The build spots' lookup: pooled first, else the template under "Prefabs/".
    if (!engine::Resources::Current().TryLoadTemplate("Prefabs/" + path)) {
        engine::Log::Error("InvestorZone " + Owner().Name() + ": effect Prefabs/" + path + " does not exist");
        return nullptr;
    }
    return &Managers::Resource().Create(path);
}

void InvestorZone::UnlockCostLabel() {
    // Writes 0 and keeps the key, so the visit is no longer pending but still counts as begun.
    SetVisitPending(false);
    if (costLabel) costLabel->SetActive(true);
    // The effect is created even without a label; it is moved half a unit above the label when
    // both exist.
    if (engine::SceneObject* confetti = CreateEffect("VFX/ConfettiBlastRainbow"); confetti && costLabel)
        confetti->GetTransform().SetPosition(costLabel->GetTransform().Position() + engine::Vec3{0, 0.5f, 0});
    engine::StartRoutine(*this, VantoUtility::DelayCall(2, [] {
        if (auto* camera = Managers::CameraController()) camera->RebackAim();
    }));
}

void InvestorZone::ShowObstacle() {
    BuildableObject* build = GetBuild();
    // A zone without a build spot counts as unbuilt and keeps its obstacle.
    if (obscaleVisiable) obscaleVisiable->SetActive(!build || build->buildLevel <= 0);
}

void InvestorZone::InitBuild() {
    ShowObstacle();
    BuildableObject* build = GetBuild();
    // Grass is restored at level 1 alone: level 0 is still unbuilt, and higher levels leave the
    // grass as it is.
    if (!build || build->buildLevel != 1) return;
    if (GrassCleanDone())
        ResetGrassArea();
    else
        CreateGrassToCurrentArea();
}

void InvestorZone::OnUpgrade(int level) {
    (void)level;
    // The same steps run for every level. ShowObstacle reads the level from the spot itself, so
    // the spot must have raised it before this call.
    SetCurrentEnviromentArea();
    CreateGrassToCurrentArea();
    ShowObstacle();
}

void InvestorZone::SetCurrentEnviromentArea() {
    if (auto* switcher = AreaEnvSwitcher::Instance()) switcher->SwitchEnv(investorArea);
}

// Ends in one of three ways: original grass still to be cleared is started, original grass already
// cleared opens the floor grass, and a zone without original grass counts as cleared at once. The
// tutorial, if configured for a grass scene, is started before any of them.
void InvestorZone::CreateGrassToCurrentArea() {
    const auto* config = InvestorConfig();
    if (config && config->NeedTutorial && Tutorial::Instance() &&
        Config::GamePlayConfig().GlobalGameConfig().sceneType == GlobalGameConfig::SceneType::Grass)
        Tutorial::Instance()->StartSingleTutorial(config->TutorialName);
    if (config && config->NeedOriginalGrass) {
        auto* manager = OriginalAreaCleanManager::Instance();
        IOriginalCleanArea* zone = manager ? manager->GetArea(investorArea) : nullptr;
        // A zone cleared before its spot was paid (the first level's tutorial mows Area1 on its own)
        // stays clear: it is not filled again, and the clearing counts as this zone's.
        if (GrassCleanDone() || (zone && zone->IsClean())) {
            // A zone already initialized in this run is left alone; one that is not, as after a
            // restart, is reset.
            if (zone && !zone->IsInitialize()) zone->ResetArea();
            SetGrassCleanDone(true);
            ActivateFloorGrass();
            return;
        }
        if (zone) {
            // A zone already filled (by a tutorial) keeps its objects and progress.
            if (!zone->IsInitialize()) zone->Initialize();
            zone->StartArea();
        }
        // Returns without setting the flag: the floor grass waits until OnGrassClean reports this
        // area.
        return;
    }
    SetGrassCleanDone(true);
    ActivateFloorGrass();
}

void InvestorZone::ResetGrassArea() {
    auto* manager = OriginalAreaCleanManager::Instance();
    if (IOriginalCleanArea* zone = manager ? manager->GetArea(investorArea) : nullptr) zone->ResetArea();
}

void InvestorZone::OnGrassClean(Area area) {
    // The event carries the area that was cleared, and other zones' areas are ignored.
    if (area != investorArea) return;
    // At the next start InitBuild finds this flag at level 1 and resets the area instead of
    // starting its grass again.
    SetGrassCleanDone(true);
    ActivateFloorGrass();
}

void InvestorZone::ActivateFloorGrass() {
    auto* grass = InLoopGrassManager::Instance();
    // Without a manager or a floor for this area nothing happens, so callers need not check first.
    if (LoopGrassFloor* floor = grass ? grass->GetLoopGrassFloor(investorArea) : nullptr) floor->SetIsActive(true);
}
