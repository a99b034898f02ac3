#pragma once
// The mowing bot beside its halo. Touched while the floor grass needs cutting it hands the player the
// hand mower (first cycle) or offers to mow; while it works it patrols the first area's tables and
// walks home when its time is up. With no table to patrol it stays home.
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"

class CutGrassBot : public engine::Component {
public:
    static constexpr float kSpeed = 3;
    // With no table to patrol, how long the bot waits at home before it looks for one again.
    static constexpr float kLookAgainSeconds = 1;

    engine::Ref<engine::BoxCollider> botCollider;
    engine::Ref<engine::SceneObject> cutCollider, groundHalo;
    engine::Ref<engine::ParticleSystem> cutVfx;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetStat() {}
    void ActiveCutBot();
    void DisactiveCutBot(std::function<void()> onHome);
    // The player holds the hand mower: the touch trigger is off and the cut effect plays.
    void SetWaitingForPlayer(bool holding);
    bool IsPatrolling() const { return patrolling_; }
    bool IsWalking() const { return walking_; }
    engine::Vec3 OriginalPosition() const { return originalPosition_; }

    static void Reflect(engine::Fields<CutGrassBot>& f) {
        f.Field("botCollider", &CutGrassBot::botCollider)
            .Field("cutCollider", &CutGrassBot::cutCollider)
            .Field("groundHalo", &CutGrassBot::groundHalo)
            .Field("cutVfx", &CutGrassBot::cutVfx);
    }

private:
    void SetRandomTarget();
    void WalkTo(engine::Vec3 target, std::function<void()> onArrive);

    engine::Vec3 originalPosition_{};
    engine::Quat originalRotation_ = engine::Quat::Identity();
    bool patrolling_ = false, walking_ = false;
    float lookAgain_ = 0;
    engine::Vec3 target_{};
    std::function<void()> onArrive_;
};
