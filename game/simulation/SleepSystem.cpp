/*
 * Runs the sleep of a customer from falling asleep to being woken by the player. On the first
 * frame Run starts the sleeping pose and particles; from the next it shows the marker, then counts
 * the time the player stays in range, reading the flag that SleepEventHandle keeps. When the count
 * has passed the limit, WakeUp undoes the pose and marker and pays the burst. Sleep's isStart and
 * isComplete flags keep both ends from running twice.
 */
#include "game/simulation/SleepSystem.h"

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CameraController.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/Components.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/Player.h"
#include "game/simulation/SleepEventHandle.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/MoneyBurst.h"
#include "game/tutorial/PlayerGuide.h"

namespace Project::GamePlay::Ecs {

namespace Facade = Project::Helper::EcsComponentHelper;

namespace {

// The spelling is part of the saved data. Under another key the flag would read as its default of
// 1, and the camera shot would play again for players who have seen it.
constexpr const char* kFirstSleeperKey = "EmergentEvent_FristSleepCustomer";
constexpr float kFocusHold = 1.0f;  // seconds the camera stays on the first sleeper
constexpr float kFocusViewSize = 11.0f;
constexpr float kBurstRadius = 3.0f;
constexpr int kBurstBills = 5;
constexpr float kBurstCashShare = 0.5f;  // of a counter customer's cash
constexpr float kBurstRange = 2.0f;

// The sleep event's first-sleeper flag; its manager joins with the emergent events and keeps the same
// stored key.
bool IsFirstSleeper() { return PlayerPrefs::GetInt(kFirstSleeperKey, 1) == 1; }
void ClearFirstSleeper() { PlayerPrefs::SetInt(kFirstSleeperKey, 0); }

// Any link may be missing (manager, player or guide), and the result is then null, which the two
// helpers below take as nothing to do.
GameTutorial::PlayerGuide* TheGuide() {
    auto* spawn = Project::Manager::SpawnManager::TryInstance();
    Player* player = spawn ? spawn->GetPlayer() : nullptr;
    return player ? player->playerGuide.Get() : nullptr;
}
void AddGuidePoint(EmergentEvent::SleepEventHandle& handle) {
    if (auto* guide = TheGuide()) guide->AddInteractionPoint(&handle.Owner());
}
void RemoveGuidePoint(EmergentEvent::SleepEventHandle& handle) {
    if (auto* guide = TheGuide()) guide->RemoveInteractionPoint(&handle.Owner());
}

// Emptied as well as hidden, so it does not come back showing old progress.
void HideBar(EmergentEvent::SleepEventHandle& handle) {
    if (FillingObject* bar = handle.fill.Get()) {
        bar->SetFill(0);
        bar->Show(false);
    }
}

}  // namespace

void SleepSystem::Init(engine::ecs::World& world) {
    sleeping_ = &world.Filter<engine::ecs::Inc<Sleep, CustomerSleepEvent, Customer, Chair>>();
    RunsOn(*sleeping_);
}

void SleepSystem::Run(engine::ecs::World& world) {
    const float dt = engine::Time::DeltaTime();
    for (int entity : *sleeping_) {
        Sleep& sleep = world.Get<Sleep>(entity);
        if (sleep.isComplete) continue;
        if (!sleep.isStart) {
            sleep.isStart = true;
            StartSleep(world, entity);
            continue;
        }
        EmergentEvent::SleepEventHandle* handle = world.Get<CustomerSleepEvent>(entity).customerSleepHandle.Get();
        if (!handle) continue;
        // The arrow being inactive doubles as the sign that this sleeper has not been presented
        // yet, so the guide point and the camera shot happen once. A marker without an arrow gets
        // neither.
        if (engine::SceneObject* arrow = handle->arrow.Get(); arrow && !arrow->ActiveSelf()) {
            arrow->SetActive(true);
            AddGuidePoint(*handle);
            if (IsFirstSleeper()) {
                // Cleared before the camera is looked up, so the first-sleeper shot is used up
                // even if there is no camera to play it.
                ClearFirstSleeper();
                if (CameraController* camera = Managers::CameraController())
                    camera->Focus(handle->Owner().GetTransform().Position(), kFocusHold, kFocusViewSize);
            }
        }
        // Tested before the timer, so the player must still be in range on the waking frame
        // itself. Leaving at 2.9 of 3 seconds starts again from 0.
        if (!handle->isPlayerInRange) {
            sleep.wakeUpTimer = 0;
            HideBar(*handle);
            continue;
        }
        // Waking takes a frame of its own after the limit is passed. With a limit of 3 and frames
        // of 0.5 s, the timer reaches 3.0 on the sixth frame, 3.5 on the seventh, and the eighth
        // wakes the customer.
        if (sleep.wakeUpTimer <= handle->wakeUpTime) {
            sleep.wakeUpTimer += dt;
            if (FillingObject* bar = handle->fill.Get()) {
                bar->Show(true);
                // A limit of 0 shows a full bar instead of dividing by zero; the customer then
                // wakes on the following frame.
                bar->SetFill(handle->wakeUpTime > 0 ? sleep.wakeUpTimer / handle->wakeUpTime : 1.0f);
            }
            continue;
        }
        WakeUp(world, entity);
    }
}

void SleepSystem::StartSleep(engine::ecs::World& world, int entityId) {
    Facade::AnimatorHelper::SetLayerWeight(entityId, SleepLayer, 1);
    const EatInSystem::Customer_EatIn* customer = world.Get<Customer>(entityId).customer.Get();
    if (engine::ParticleSystem* vfx = customer ? customer->vfx_SleepParticle.Get() : nullptr) vfx->Play();
}

// Call only with a live marker: the handle is dereferenced unchecked, relying on the test in Run.
// The customer object may be missing.
void SleepSystem::WakeUp(engine::ecs::World& world, int entityId) {
    world.Get<Sleep>(entityId).isComplete = true;
    EatInSystem::Customer_EatIn* customer = world.Get<Customer>(entityId).customer.Get();
    EmergentEvent::SleepEventHandle& handle = *world.Get<CustomerSleepEvent>(entityId).customerSleepHandle.Get();
    if (engine::ParticleSystem* vfx = customer ? customer->vfx_SleepParticle.Get() : nullptr) {
        vfx->Clear();
        vfx->Stop();
    }
    HideBar(handle);
    // Run would take an inactive arrow for a new sleeper and show it again; isComplete, set above,
    // prevents that.
    if (engine::SceneObject* arrow = handle.arrow.Get()) arrow->SetActive(false);
    RemoveGuidePoint(handle);

    const engine::Vec3 at = customer ? customer->Owner().GetTransform().Position() : handle.Owner().GetTransform().Position();
    const auto* spawn = Project::Manager::SpawnManager::TryInstance();
    const ::Player* player = spawn ? spawn->GetPlayer() : nullptr;
    // Half of the configured cash, so 30 gives 15. It is computed in double, so odd amounts keep
    // their half.
    const double value = static_cast<double>(Config::SundryConfig().CustomerCounterCash()) * kBurstCashShare;
    MoneyBurst::CreateMoneyBurst(at, kBurstRadius)
        .Burst(kBurstBills, value, player ? player->Position() : at, kBurstRange, 0, 360);
    Facade::AnimatorHelper::SetLayerWeight(entityId, SleepLayer, 0);
}

}  // namespace Project::GamePlay::Ecs
