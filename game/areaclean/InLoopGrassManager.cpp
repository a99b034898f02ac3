/*
 * Runs the floor grass cycle: growth raises grassGrowValue to 1, SetGrassNeedCut(true) opens the
 * cutting, and CleanAllActiveGrass resets height and paint for the next round. Cutting ends by
 * hand, when Update finds the remaining paint below grassMinimunClean, or by the bot, whose
 * FadingRoutine lowers the grass to 0 while CountdownRoutine times its stay. isAICutGrass pauses
 * growth and the manual check while the bot is out. Height, bot seconds, first-cycle flag and cut
 * count live in PlayerPrefs, so Start can pick up an interrupted run.
 */
#include "game/areaclean/InLoopGrassManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/areaclean/CutGrassBot.h"
#include "game/framework/Managers.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/framework/UIManager.h"
#include "game/liveops/RvItem_CutGrassBot.h"
#include "game/ui/RVItemPanel.h"
#include "game/areaclean/LoopGrassFloor.h"
#include "game/areaclean/ZoneStats.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CameraController.h"
#include "game/framework/Data.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameManager.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/StarSystem.h"
#include "game/services/Analytics.h"
#include "game/simulation/Player.h"

namespace {
// Growth begins once the level holds this many stars.
constexpr int kGrowGrassStars = 4;
}  // namespace

// [SECTION] saved values

bool InLoopGrassManager::FirstCutGrassFloor() { return PlayerPrefs::GetInt("FirstDustyFloor", 1) == 1; }
// An absent key reads as 1, so a new save starts in its first cycle.
void InLoopGrassManager::SetFirstCutGrassFloor(bool first) { PlayerPrefs::SetInt("FirstDustyFloor", first ? 1 : 0); }
float InLoopGrassManager::GrassGrowValueData() { return PlayerPrefs::GetFloat("GrassGrowValueData", 0); }
void InLoopGrassManager::SetGrassGrowValueData(float value) { PlayerPrefs::SetFloat("GrassGrowValueData", value); }
int InLoopGrassManager::CutMachineTimerData() { return PlayerPrefs::GetInt("CutMachineTimerData", 0); }
void InLoopGrassManager::SetCutMachineTimerData(int seconds) { PlayerPrefs::SetInt("CutMachineTimerData", seconds); }
int InLoopGrassManager::GrassCutCountData() { return PlayerPrefs::GetInt("GrassCutCount", 0); }

// Logs the event with the new count before saving it; each call is logged, so call it once per
// finished cut.
void InLoopGrassManager::SetGrassCutCountData(int count) {
    Project::Analytics::Analytics::LogEvent("AddManualCutGrassCount", {{"CutCount", count},
                                                                       {"Level", Data::GlobalData().Level()},
                                                                       {"Star", StarSystem::StarCount()},
                                                                       {"TotalTime", GameManager::GetAppOpenTime()},
                                                                       {"Time_Scaled", GameManager::GetAppOpenTime_Scaled()}});
    PlayerPrefs::SetInt("GrassCutCount", count);
}

// [SECTION] lifecycle

void InLoopGrassManager::Awake() {
    MonoSingleton<InLoopGrassManager>::Awake();
    grassGrowValue = GrassGrowValueData();
}

void InLoopGrassManager::Start() {
    // A second instance must not subscribe or set up the floors.
    if (Instance() != this) return;
    SetCleanBotStat();
    // Registered under this, and removed by it in OnDestroy; otherwise the lambda would call into
    // a destroyed manager.
    if (GlobalValueHandle* stats = GlobalValueHandle::Instance()) stats->onCleanBotStatChanged.Add(this, [this] { SetCleanBotStat(); });
    if (aimArrow) aimArrow->SetActive(false);
    if (cutMachineCollider) cutMachineCollider->SetActive(false);
    // Growth follows the star count across a restart instead of waiting for the next star.
    if (StarSystem::StarCount() >= kGrowGrassStars) EnableGrowGrass = true;
    StarSystem::onStarChanged().Add(this, [this](int) {
        if (StarSystem::StarCount() == kGrowGrassStars) EnableGrowGrass = true;
    });
    InitGrassFloor();
    // In the first cycle the bot stays hidden until ActiveCutGrassStep shows it, and no saved bot
    // time is resumed.
    if (FirstCutGrassFloor()) {
        if (cutGrassBot) cutGrassBot->Owner().SetActive(false);
        return;
    }
    // Seconds are left over from a bot that was still working: carry on with them instead of
    // granting a full new period.
    if (CutMachineTimerData() > 0) {
        aiCleanTimer = CutMachineTimerData();
        ActiveAI(false);
    }
}

void InLoopGrassManager::Update() {
    // Switched off, the config stops both growth and the manual completion check.
    if (!Config::SundryConfig().TurnOnInLoopGrass()) return;
    const float dt = engine::Time::DeltaTime();
    if (EnableGrowGrass && !isAICutGrass) {
        growGrassTimer_ += dt;
        if (growGrassTimer_ > grassTimerInterval) {
            growGrassTimer_ = 0;
            GrowGrass();
        }
    }
    if (grassNeedCut && !isAICutGrass) {
        cleanGrassTimer_ += dt;
        // The remaining paint is measured once per interval, not every frame.
        if (cleanGrassTimer_ > grassTimerInterval) {
            cleanGrassTimer_ = 0;
            curGrassCleanValue = GetCutGrassAmount();
            if (curGrassCleanValue < grassMinimunClean) CleanAllActiveGrass(true);
        }
    }
}

void InLoopGrassManager::OnDestroy() {
    StarSystem::onStarChanged().Remove(this);
    if (GlobalValueHandle* stats = GlobalValueHandle::Instance()) stats->onCleanBotStatChanged.Remove(this);
}

// [SECTION] the cycle

void InLoopGrassManager::SetGrassNeedCut(bool needCut) {
    grassNeedCut = needCut;
    // Raised on each call, even when the value does not change, so listeners must cope with
    // repeats.
    EventCenter::Invoke<bool>("OnInLoopGrassNeedCut", needCut);
}

LoopGrassFloor* InLoopGrassManager::GetLoopGrassFloor(Area area) const {
    for (const auto& floor : grassFloors)
        if (floor && floor->area == area) return floor.Get();
    return nullptr;
}

// From 0 to 1, steps of 0.0017 take about 590 growth ticks and steps of 0.0011 about 910: the
// first cycle is the shorter one.
void InLoopGrassManager::SetGrassFactor() { grassGrowFactor = FirstCutGrassFloor() ? 0.0017f : 0.0011f; }

// Rebuilds the active list and its count from the floors open now; a floor that opens later joins
// at the next call. List and count must change together, as GetCutGrassAmount sums over one and
// divides by the other.
void InLoopGrassManager::InitGrassFloor() {
    activeGrassFloorCount_ = 0;
    SetGrassFactor();
    activateGrassFloors_.clear();
    for (const auto& ref : grassFloors) {
        LoopGrassFloor* floor = ref.Get();
        if (!floor) continue;
        if (floor->IsActive()) {
            floor->SetHeight(grassGrowValue);
            activateGrassFloors_.emplace_back(floor);
            activeGrassFloorCount_ += 1;
        } else {
            floor->SetHeight(0);
        }
    }
}

void InLoopGrassManager::SetFloorsHeight(float value) {
    for (const auto& floor : activateGrassFloors_)
        if (floor && floor->IsActive()) floor->SetHeight(value);
}

void InLoopGrassManager::GrowGrass() {
    if (grassNeedCut) return;
    // No opened floor: nothing to grow, so nothing may ever block the seats.
    if (activateGrassFloors_.empty()) return;
    if (grassGrowValue < 1) {
        growGrassDataTimer_ += 1;
        grassGrowValue = std::clamp(grassGrowValue + grassGrowFactor, 0.0f, 1.0f);
        // Saved at each 11th tick, so leaving the game loses at most 10 ticks of growth.
        if (growGrassDataTimer_ >= 11) {
            growGrassDataTimer_ = 0;
            SetGrassGrowValueData(grassGrowValue);
        }
        SetFloorsHeight(grassGrowValue);
    }
    // Outside the block above, so a height loaded as 1 also starts the cutting.
    if (grassGrowValue >= 1) ActiveCutGrassStep();
}

void InLoopGrassManager::ActiveCutGrassStep() {
    if (FirstCutGrassFloor() && cutGrassBot) cutGrassBot->Owner().SetActive(true);
    SetGrassNeedCut(true);
    curGrassCleanValue = GetCutGrassAmount();
    CutGrassBot* bot = cutGrassBot.Get();
    CameraController* camera = Managers::CameraController();
    // Without a camera there is no Focus callback, so the arrow is shown at once, where it stands.
    if (!bot || !camera) {
        if (aimArrow && bot) aimArrow->SetActive(true);
        return;
    }
    // The callback runs later, when the manager may be gone, so it holds a Ref and tests it first.
    engine::Ref<InLoopGrassManager> self(this);
    camera->Focus(bot->Owner().GetTransform().Position(), 1.5f, 11, nullptr, [self] {
        if (!self || !self->aimArrow || !self->cutGrassBot) return;
        self->aimArrow->GetTransform().SetPosition(self->cutGrassBot->Owner().GetTransform().Position() + engine::Vec3{0, 2.2f, 0});
        self->aimArrow->SetActive(true);
    });
}

float InLoopGrassManager::GetCutGrassAmount() const {
    // No active floor counts as fully overgrown, so Update does not end a cut that has nothing to
    // measure.
    if (activeGrassFloorCount_ <= 0) return 1;
    float sum = 0;
    for (const auto& floor : activateGrassFloors_)
        if (floor && floor->IsActive()) sum += floor->RemainingRatio();
    // The mean over the floors: 0.1 and 0.3 remaining give 0.2.
    return sum / activeGrassFloorCount_;
}

Player* InLoopGrassManager::FindPlayer() {
    if (!player_) player_.Reset(engine::SceneObject::FindObjectOfType<Player>());
    return player_.Get();
}

void InLoopGrassManager::ActiveManually() {
    if (aimArrow) aimArrow->SetActive(false);
    GiveCutMachineToPlayer();
}

// Counterpart of TakeCutMachineFromPlayer: each switch set here is set back there, so a new one
// belongs in both. isManuallyCutGrass changes even when no player is found.
void InLoopGrassManager::GiveCutMachineToPlayer() {
    Player* player = FindPlayer();
    if (player) player->SetCutMachineEnable(true);
    isManuallyCutGrass = true;
    if (CutGrassBot* bot = cutGrassBot.Get()) bot->SetWaitingForPlayer(true);
    if (cutMachine && player && player->cutMachineParent) {
        cutMachine->SetParent(player->cutMachineParent.Get(), false);
        // Zeroed so that the machine sits exactly on its new parent.
        cutMachine->GetTransform().SetLocalPosition({0, 0, 0});
        cutMachine->GetTransform().SetLocalRotation(engine::Quat::Identity());
    }
    if (cutMachineCollider) cutMachineCollider->SetActive(true);
    if (auto* audio = Managers::Audio()) audio->PlayTrack(Sound::SoundType::MowCutA, true, 1);
}

void InLoopGrassManager::TakeCutMachineFromPlayer() {
    if (Player* player = FindPlayer()) player->SetCutMachineEnable(false);
    isManuallyCutGrass = false;
    if (CutGrassBot* bot = cutGrassBot.Get()) bot->SetWaitingForPlayer(false);
    if (cutMachine && cutMachineParent) {
        cutMachine->SetParent(cutMachineParent.Get(), false);
        cutMachine->GetTransform().SetLocalPosition({0, 0, 0});
        cutMachine->GetTransform().SetLocalRotation(engine::Quat::Identity());
    }
    if (cutMachineCollider) cutMachineCollider->SetActive(false);
    if (auto* audio = Managers::Audio()) audio->StopTrack(Sound::SoundType::MowCutA, 0.5f);
}

void InLoopGrassManager::CleanAllActiveGrass(bool isManualCleaned) {
    if (isManualCleaned) {
        // Cleared before InitGrassFloor below, which picks the growth factor by this flag: the
        // next cycle already grows at 0.0011.
        if (FirstCutGrassFloor()) SetFirstCutGrassFloor(false);
        if (cleanDoneVfx) {
            if (Player* player = FindPlayer()) cleanDoneVfx->Owner().GetTransform().SetPosition(player->Position());
            cleanDoneVfx->Play();
        }
        TakeCutMachineFromPlayer();
        SetGrassCutCountData(GrassCutCountData() + 1);
    }
    ZoneStats::Current().grassCut += 1;
    SetGrassNeedCut(false);
    // Must be 0 before InitGrassFloor, which gives the active floors this height.
    grassGrowValue = 0;
    SetGrassGrowValueData(0);
    for (const auto& floor : grassFloors)
        if (floor) floor->ClearPaint();
    InitGrassFloor();
}

// [SECTION] the mowing bot

void InLoopGrassManager::SetCleanBotStat() {
    if (CutGrassBot* bot = cutGrassBot.Get()) bot->SetStat();
    // Replaces the reflected aiCleanDuringTime; a countdown already running keeps its own seconds.
    if (const GlobalValueHandle* stats = GlobalValueHandle::Instance()) aiCleanDuringTime = stats->CleanBotActiveTime();
}

// With isNewTimer the bot gets a full aiCleanDuringTime, without it the saved seconds go on. The
// new time must be saved before CountdownRoutine starts, since its start value is read back from
// the save.
void InLoopGrassManager::ActiveAI(bool isNewTimer) {
    isAICutGrass = true;
    if (aimArrow) aimArrow->SetActive(false);
    if (CutGrassBot* bot = cutGrassBot.Get()) bot->ActiveCutBot();
    EventCenter::Invoke<bool>("OnCutBotAISetEnable", true);
    // One routine of each kind: a second start replaces the first instead of doubling the fade.
    fading_.Stop();
    countdown_.Stop();
    fading_ = engine::StartRoutine(*this, FadingRoutine());
    if (isNewTimer) SetCutMachineTimerData(aiCleanDuringTime);
    countdown_ = engine::StartRoutine(*this, CountdownRoutine(CutMachineTimerData()));
}

// The first step comes at once, then one a second: from 1 it takes about 20 steps to reach 0. The
// falling height is not saved on the way, so a resumed bot fades again from the last saved one.
engine::Task<void> InLoopGrassManager::FadingRoutine() {
    for (;;) {
        grassGrowValue -= 0.05f;
        if (grassGrowValue <= 0) {
            grassGrowValue = 0;
            // Not a manual clean: no cut is counted, no effect plays and the first-cycle flag
            // stays.
            CleanAllActiveGrass(false);
            co_return;
        }
        SetFloorsHeight(grassGrowValue);
        co_await engine::WaitSeconds(1);
    }
}

// Saves the rest every second so that Start can resume it. A start of 0 goes straight to
// DisActiveAI. It runs apart from the fade, so the bot may still patrol after the grass has gone.
engine::Task<void> InLoopGrassManager::CountdownRoutine(int start) {
    aiCleanTimer = start;
    while (aiCleanTimer > 0) {
        co_await engine::WaitSeconds(1);
        aiCleanTimer -= 1;
        SetCutMachineTimerData(aiCleanTimer);
    }
    aiCleanTimer = 0;
    SetCutMachineTimerData(0);
    DisActiveAI();
}

// With a bot, isAICutGrass falls only once it is home, so growth and the offer stay off during its
// walk back; the event does not wait for that.
void InLoopGrassManager::DisActiveAI() {
    engine::Ref<InLoopGrassManager> self(this);
    if (CutGrassBot* bot = cutGrassBot.Get())
        bot->DisactiveCutBot([self] {
            if (self) self->isAICutGrass = false;
        });
    else
        isAICutGrass = false;
    EventCenter::Invoke<bool>("OnCutBotAISetEnable", false);
}

void InLoopGrassManager::CheckToOpenCutGrassPanel() {
    if (isAICutGrass) return;
    int32_t need = RVItemPanelConfig::RV;
    // Above 0.95 the grass counts as ready: at 0.96 the cutting opens here, without waiting for
    // GrowGrass to reach 1.
    if (grassNeedCut || grassGrowValue > 0.95f) {
        SetGrassNeedCut(true);
        // Only grass that needs cutting may be mown by hand for free.
        need |= RVItemPanelConfig::General;
    }
    UIManager* ui = Managers::TryUI();
    RVItemPanel* panel = ui ? ui->OpenUI<RVItemPanel>("CutGrassRVPanel", false) : nullptr;
    auto* offer = panel ? dynamic_cast<RvItem_CutGrassBot*>(panel->GetPopRvItem(RVItemBase::RVItemType::CutGrassBot)) : nullptr;
    if (!offer) {
        engine::Log::Error("InLoopGrassManager: the offer dialog has no mowing-bot offer");
        return;
    }
    offer->RVSource = "CleanBot";
    panel->InitRVItem(*offer, RVItemPanelConfig(need));
}

void InLoopGrassManager::Reflect(engine::Fields<InLoopGrassManager>& f) {
    f.Field("grassFloors", &InLoopGrassManager::grassFloors)
        .Field("grassTimerInterval", &InLoopGrassManager::grassTimerInterval)
        .Field("grassMinimunClean", &InLoopGrassManager::grassMinimunClean)
        .Field("EnableGrowGrass", &InLoopGrassManager::EnableGrowGrass)
        .Field("cutMachine", &InLoopGrassManager::cutMachine)
        .Field("cutMachineCollider", &InLoopGrassManager::cutMachineCollider)
        .Field("cutMachineParent", &InLoopGrassManager::cutMachineParent)
        .Field("cleanDoneVfx", &InLoopGrassManager::cleanDoneVfx)
        .Field("cutGrassBot", &InLoopGrassManager::cutGrassBot)
        .Field("aimArrow", &InLoopGrassManager::aimArrow)
        .Field("aiCleanDuringTime", &InLoopGrassManager::aiCleanDuringTime);
}
