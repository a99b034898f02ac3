#pragma once
// The scripted cleaning of a pool zone: the machine pops up behind a camera shot, the player fills its
// time label, the machine cleans while the water's "_ColorRange" fades from 1 to 0, then it pops away
// and the pool's obstacle goes.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Task.h"

#include "game/progression/TimeFillLabel.h"
#include "game/simulation/FillingObject.h"

class CleanPoolMachine : public engine::Component {
public:
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<TimeFillLabel> timeFillLabel;
    engine::Ref<engine::ParticleSystem> machineCleanVfx;  // optional
    engine::Ref<engine::Animator> cleanBotAnimator;
    engine::Ref<FillingObject> filling;
    float cleanPoolTime = 3;  // seconds of water cleaning
    engine::Ref<engine::SceneObject> poolMachineTrans, poolMachineObj, poolObscale, arrowObj;
    engine::Ref<engine::Renderer> poolMeshRenderer;
    bool isClean = false;

    void Awake() override;
    void OnDestroy() override;

    void InitCleanPool();
    void SetPoolMachineActive();
    void MachineCleaning();
    void SetPoolMachineDisactive();
    void SetWaterDirt(float amount);

    static void Reflect(engine::Fields<CleanPoolMachine>& f) {
        f.Field("visiable", &CleanPoolMachine::visiable)
            .Field("timeFillLabel", &CleanPoolMachine::timeFillLabel)
            .Field("machineCleanVfx", &CleanPoolMachine::machineCleanVfx)
            .Field("cleanBotAnimator", &CleanPoolMachine::cleanBotAnimator)
            .Field("filling", &CleanPoolMachine::filling)
            .Field("cleanPoolTime", &CleanPoolMachine::cleanPoolTime)
            .Field("poolMachineTrans", &CleanPoolMachine::poolMachineTrans)
            .Field("poolMachineObj", &CleanPoolMachine::poolMachineObj)
            .Field("poolObscale", &CleanPoolMachine::poolObscale)
            .Field("arrowObj", &CleanPoolMachine::arrowObj)
            .Field("poolMeshRenderer", &CleanPoolMachine::poolMeshRenderer);
    }

private:
    engine::Task<void> CleanCor();
    engine::Task<void> FillingCor();
};
