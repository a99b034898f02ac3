/*
 * Runs the pool cleaning as a chain of delayed calls, tweens and coroutines. InitCleanPool leads
 * through the camera shot to SetPoolMachineActive; the filled label then triggers MachineCleaning,
 * whose routine awaits the water fade before it removes the machine. isClean is cleared at the
 * start and set as the last step, so it marks the end of the whole sequence, not of the fade.
 * Callbacks that fire later hold a Ref and test it, because the component may be destroyed
 * meanwhile.
 */
#include "game/areaclean/CleanPoolMachine.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/task/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CameraController.h"
#include "game/framework/Managers.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/TimeFillLabel.h"
#include "game/simulation/FillingObject.h"

void CleanPoolMachine::Awake() {
    // The handler is registered under this object, which is the key OnDestroy uses to remove it.
    if (timeFillLabel) timeFillLabel->onFillDone.Add(this, [this] { MachineCleaning(); });
    if (visiable) visiable->SetActive(false);
}

void CleanPoolMachine::OnDestroy() {
    if (timeFillLabel) timeFillLabel->onFillDone.Remove(this);
}

void CleanPoolMachine::SetWaterDirt(float amount) {
    if (!poolMeshRenderer) return;
    engine::Material& m = poolMeshRenderer->GetMaterial();
    m.SetFloat("_ColorRange", amount);
    // The window's look of the dirt: the overlay's tint fades with it.
    engine::Color tint = m.TryGetColor("_BaseColor") ? m.GetColor("_BaseColor") : engine::Color{1, 1, 1, 1};
    // The amount serves directly as opacity: 1 shows the full overlay, 0.25 a quarter of it, 0
    // none.
    tint.a = amount;
    m.SetColor("_BaseColor", tint);
}

void CleanPoolMachine::InitCleanPool() {
    isClean = false;
    engine::Ref<CleanPoolMachine> self(this);
    engine::StartRoutine(*this, VantoUtility::DelayCall(1, [self] {
        if (!self) return;
        CameraController* camera = Managers::CameraController();
        engine::SceneObject* focus = self->poolMachineTrans ? self->poolMachineTrans.Get() : &self->Owner();
        // Without a camera controller the shot is skipped, but the machine must still appear or
        // the sequence would stop here.
        if (!camera) {
            self->SetPoolMachineActive();
            return;
        }
        camera->Focus(focus->GetTransform().Position(), 1.5f, 11, nullptr, [self] {
            if (self) self->SetPoolMachineActive();
        });
    }));
}

void CleanPoolMachine::SetPoolMachineActive() {
    if (visiable) visiable->SetActive(true);
    engine::SceneObject* pop = poolMachineObj.Get();
    if (!pop) {
        if (arrowObj) arrowObj->SetActive(true);
        return;
    }
    // The scale is zeroed before the tween so that the machine grows from nothing; the arrow waits
    // for the tween to complete.
    pop->GetTransform().SetLocalScale(engine::Vec3::Zero());
    engine::Ref<CleanPoolMachine> self(this);
    engine::Tween::LocalScale(pop->GetTransform(), {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack).SetTarget(*pop).OnComplete([self] {
        if (self && self->arrowObj) self->arrowObj->SetActive(true);
    });
}

void CleanPoolMachine::MachineCleaning() {
    if (timeFillLabel) timeFillLabel->SetActive(false);
    engine::StartRoutine(*this, CleanCor());
}

engine::Task<void> CleanPoolMachine::CleanCor() {
    if (cleanBotAnimator) cleanBotAnimator->SetTrigger("CleanPool");
    co_await engine::WaitSeconds(1.3);
    if (auto* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::Gurgling, 1, 1);
    // This local hides the member of the same name: it is the running fade, not the fill display.
    // Awaiting it keeps the machine in place until the fade has ended.
    auto filling = FillingCor();
    co_await filling;
    SetPoolMachineDisactive();
    // The shrinking takes half a second and is not awaited; this longer wait lets it finish before
    // the obstacle goes.
    co_await engine::WaitSeconds(1);
    if (poolObscale) poolObscale->SetActive(false);
    isClean = true;
}

engine::Task<void> CleanPoolMachine::FillingCor() {
    if (filling) filling->Show(true);
    if (machineCleanVfx) machineCleanVfx->Play();
    float t = 0;
    // With a time of 3 and frames of 0.5 s, the first pass gives f = 0.17 and dirt 0.83, the sixth
    // f = 1 and dirt 0. A long last frame can push f past 1, hence the clamp. A time of zero skips
    // the loop, so the division is not reached.
    while (t < cleanPoolTime) {
        t += engine::Time::DeltaTime();
        const float f = t / cleanPoolTime;
        if (filling) filling->SetFill(f);
        SetWaterDirt(std::clamp(1 - f, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    if (filling) filling->SetFill(1);
    // One more frame lets the full display be seen before it is hidden.
    co_await engine::NextFrame();
    if (filling) filling->Show(false);
    if (machineCleanVfx) machineCleanVfx->Stop();
    if (arrowObj) arrowObj->SetActive(false);
}

void CleanPoolMachine::SetPoolMachineDisactive() {
    engine::SceneObject* pop = poolMachineObj.Get();
    if (!pop) {
        if (visiable) visiable->SetActive(false);
        return;
    }
    engine::Ref<CleanPoolMachine> self(this);
    engine::Tween::LocalScale(pop->GetTransform(), engine::Vec3::Zero(), 0.5f).SetEase(engine::Ease::InBack).SetTarget(*pop).OnComplete([self] {
        if (self && self->visiable) self->visiable->SetActive(false);
    });
}
