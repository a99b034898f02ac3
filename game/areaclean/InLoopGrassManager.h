#pragma once
// The floor-grass cycle of a level: grass grows on the opened floors by a step each interval; when it
// is full it needs cutting (customers are refused seats) until the player mows it below a threshold
// with the hand mower, or the mowing bot fades it away. Then it starts again from 0.
//
// With no active floor nothing grows and nothing blocks seats.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "game/framework/MonoSingleton.h"
#include "game/progression/Area.h"

class CutGrassBot;
class LoopGrassFloor;
class Player;

class InLoopGrassManager : public MonoSingleton<InLoopGrassManager> {
public:
    std::vector<engine::Ref<LoopGrassFloor>> grassFloors;
    float grassGrowValue = 0;
    float grassGrowFactor = 0.0017f;
    float grassTimerInterval = 1;  // seconds between growth steps and between hand-mowing checks
    bool grassNeedCut = false, isAICutGrass = false, isManuallyCutGrass = false;
    float grassMinimunClean = 0.2f;  // remaining paint below which hand mowing ends the cycle
    float curGrassCleanValue = 1;
    bool EnableGrowGrass = false;
    engine::Ref<engine::SceneObject> cutMachine, cutMachineCollider, cutMachineParent;
    engine::Ref<engine::ParticleSystem> cleanDoneVfx;
    engine::Ref<CutGrassBot> cutGrassBot;
    engine::Ref<engine::SceneObject> aimArrow;  // the arrow shown over the bot
    int aiCleanDuringTime = 30;
    int aiCleanTimer = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // [SECTION] saved values
    static bool FirstCutGrassFloor();
    static void SetFirstCutGrassFloor(bool first);
    static float GrassGrowValueData();
    static void SetGrassGrowValueData(float value);
    static int CutMachineTimerData();
    static void SetCutMachineTimerData(int seconds);
    static int GrassCutCountData();
    void SetGrassCutCountData(int count);

    bool GrassNeedCut() const { return grassNeedCut; }
    // Also raises "OnInLoopGrassNeedCut", even when the value is unchanged.
    void SetGrassNeedCut(bool needCut);
    bool IsGrassFull() const { return grassGrowValue >= 1; }

    LoopGrassFloor* GetLoopGrassFloor(Area area) const;
    // Handles: the bot's fading routine and the brushes reach the floors after waits.
    const std::vector<engine::Ref<LoopGrassFloor>>& ActiveFloors() const { return activateGrassFloors_; }
    void InitGrassFloor();
    void GrowGrass();
    void ActiveCutGrassStep();
    // Mean remaining paint over the floors active at the last initialisation; 1 without any.
    float GetCutGrassAmount() const;
    void SetGrassFactor();
    // Hands the hand mower to the player.
    void ActiveManually();
    void GiveCutMachineToPlayer();
    void TakeCutMachineFromPlayer();
    void CleanAllActiveGrass(bool isManualCleaned);
    void SetFloorsHeight(float value);

    // [SECTION] the mowing bot
    // Starts the bot; a bot already working restarts its one fading and countdown routine.
    void ActiveAI(bool isNewTimer);
    void DisActiveAI();
    void SetCleanBotStat();
    void CheckToOpenCutGrassPanel();

    static void Reflect(engine::Fields<InLoopGrassManager>& f);

private:
    engine::Task<void> FadingRoutine();
    engine::Task<void> CountdownRoutine(int start);
    Player* FindPlayer();

    std::vector<engine::Ref<LoopGrassFloor>> activateGrassFloors_;
    float growGrassTimer_ = 0, cleanGrassTimer_ = 0;
    int growGrassDataTimer_ = 0;
    float activeGrassFloorCount_ = 0;
    engine::RoutineHandle fading_, countdown_;
    engine::Ref<Player> player_;
};
