#pragma once
// The mowing bot beside its halo. Touched while the floor grass needs cutting it hands the player the
// hand mower (first cycle) or offers to mow; while it works it patrols the first area's tables along
// the level's paths and walks home when its time is up. With no table to patrol it stays home. Its
// range and speed are the level's bot stats (`GlobalValueHandle`), pushed through `SetStat`.
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/task/Routines.h"
#include "game/simulation/UnitAgent.h"
#include "game/simulation/UnitMove.h"
#include "game/simulation/UnitRotate.h"

class CutGrassBot : public engine::Component {
public:
    // With no table to patrol, how long the bot waits at home before it looks for one again.
    static constexpr float kLookAgainSeconds = 1;

    engine::Ref<engine::BoxCollider> botCollider;
    engine::Ref<engine::SceneObject> cutCollider, groundHalo;
    engine::Ref<engine::ParticleSystem> cutVfx;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The brush's x and z scale is the bot's range; the mover's speed is the bot's speed.
    void SetStat();
    void ActiveCutBot();
    // Move and rotate parts on or off; the body is kinematic while they are off.
    void ActiveAgent(bool active);
    void DisactiveCutBot(std::function<void()> onHome);
    // The player holds the hand mower: the touch trigger is off and the cut effect plays.
    void SetWaitingForPlayer(bool holding);
    bool IsPatrolling() const { return patrol_.IsRunning(); }
    bool IsWalking() const { return unitAgent_ && unitAgent_->IsWalking(); }
    engine::Vec3 OriginalPosition() const { return originalPosition_; }

    static void Reflect(engine::Fields<CutGrassBot>& f) {
        f.Field("botCollider", &CutGrassBot::botCollider)
            .Field("cutCollider", &CutGrassBot::cutCollider)
            .Field("groundHalo", &CutGrassBot::groundHalo)
            .Field("cutVfx", &CutGrassBot::cutVfx);
    }

private:
    engine::Task<void> Patrol();
    // Marks the patrol's current walk as arrived.
    std::function<void()> ArrivalCallback();
    // Sends the agent to a random table of the first area; false when it has none.
    bool SetRandomTarget(std::function<void()> onArrive);

    engine::Ref<UnitAgent> unitAgent_;
    engine::Ref<UnitMove> unitMove_;
    engine::Ref<UnitRotate> unitRotate_;
    engine::RoutineHandle patrol_;
    bool arrived_ = false;
    engine::Vec3 originalPosition_{};
    engine::Quat originalRotation_ = engine::Quat::Identity();
};
