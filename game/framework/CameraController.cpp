/*
 * Steers the view by moving two target objects that virtual cameras follow and by changing camera
 * priorities. Focus starts a chain of shots or queues one; PlayCase glides the tutorial target
 * and, through a tween sequence, hands over to EndCase, which plays the next shot or returns to
 * the main camera. AimTo and RebackAim work beside this with a camera and target of their own.
 * Both paths switch the same player movement, and the last call decides.
 */
#include "game/framework/CameraController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/data/Reflection.h"
#include "engine/tween/Sequence.h"
#include "game/simulation/CombineHelper.h"
#include "game/simulation/Player.h"

namespace {

// The player's movement on or off; nothing before the player is spawned.
void EnablePlayerMove(bool enable) {
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    const int entity = player ? player->EntityId() : -1;
    if (entity >= 0) Project::Helper::EcsComponentHelper::CombineHelper::EnableMove(entity, enable);
}

void Run(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

void VirtualCameraCase::Reflect(engine::Fields<VirtualCameraCase>& f) {
    f.Field("cameraType", &VirtualCameraCase::cameraType).Field("vcam", &VirtualCameraCase::vcam);
}

void CameraController::Awake() {
    _camera.Reset(Owner().TryGetComponent<engine::Camera>());
    cameraBrain_.Reset(Owner().TryGetComponent<engine::CameraBrain>());
    // A role listed twice keeps its last entry. An entry with an empty vcam still gets a key, so
    // EnableCamera accepts the role without raising a camera.
    for (const VirtualCameraCase& entry : vcams) cameraDict_[entry.cameraType] = entry.vcam;
    tutorialCameraTarget_.Reset(&engine::SceneObject::Create("[TUTORIAL CAMERA TARGET]"));
    aimCameraTarget_.Reset(&engine::SceneObject::Create("[AIM CAMERA TARGET]", aimTargetParent.Get()));
}

// [SECTION] shots

void CameraController::Focus(engine::Vec3 targetVec, float freezeTime, float orthoSize, std::function<void()> onStart,
                             std::function<void()> onFocused, std::function<void()> onFreezeTimeEnded,
                             std::function<void()> onFinished) {
    CameraCase shot{targetVec, freezeTime, orthoSize, std::move(onStart), std::move(onFocused),
                    std::move(onFreezeTimeEnded), std::move(onFinished)};
    // The flag stays true until EndCase has run the closing callbacks, so a Focus made from inside
    // a callback is queued and does not start on top of the running chain.
    if (isSeqing_) {
        waitingCases_.push_back(std::move(shot));
        return;
    }
    StartChain(std::move(shot));
}

void CameraController::StartChain(CameraCase shot) {
    isSeqing_ = true;
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    // The first glide starts at the player. Later shots in the chain do not come through here, so
    // they glide on from the previous shot's point.
    if (engine::SceneObject* target = tutorialCameraTarget_.Get(); target && player)
        target->GetTransform().SetPosition(player->Position());
    EnablePlayerMove(false);
    PlayCase(std::move(shot));
}

void CameraController::PlayCase(CameraCase shot) {
    // Kept in a member because the sequence's callbacks capture only `this` and read the shot when
    // they fire.
    current_ = std::move(shot);
    engine::SceneObject* target = tutorialCameraTarget_.Get();
    if (auto it = cameraDict_.find(CameraType::Tutorial); it != cameraDict_.end() && it->second)
        it->second->SetFollow(target);
    EnableCamera(CameraType::Tutorial);
    Run(current_.onStart);
    if (!target) return;
    const float distance = engine::Vec3::Distance(target->GetTransform().Position(), current_.targetVec);
    // A distance of 50 units takes 2.5 s; 10 units would take 0.5 s and is raised to 1 s.
    const float glide = std::clamp(distance / CAMERA_MOVEMENT_SPEED, 1.0f, std::numeric_limits<float>::max());
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(engine::Tween::Move(target->GetTransform(), current_.targetVec, glide).SetEase(engine::Ease::InOutCubic))
        .AppendCallback([this] { Run(current_.onFocused); })
        .AppendInterval(current_.freezeTime)
        .AppendCallback([this] { EndCase(); });
    sequence.SetTarget(Owner());
}

void CameraController::EndCase() {
    // While another shot waits, the tutorial camera stays active, the player stays frozen, and
    // this shot's onFinished is put off to the end of the chain.
    if (!waitingCases_.empty()) {
        CameraCase next = std::move(waitingCases_.front());
        waitingCases_.pop_front();
        finishedCases_.push_back(std::move(current_));
        PlayCase(std::move(next));
        return;
    }
    CameraCase ending = std::move(current_);
    current_ = {};
    Run(ending.onFreezeTimeEnded);
    EnableCamera(CameraType::Main);
    Run(ending.onFinished);
    // The postponed callbacks run in play order after the last shot's own: for shots A, B and C
    // the order is C, A, B. Each is taken off the queue before it runs.
    while (!finishedCases_.empty()) {
        CameraCase finished = std::move(finishedCases_.front());
        finishedCases_.pop_front();
        Run(finished.onFinished);
    }
    isSeqing_ = false;
    EnablePlayerMove(true);
    // A shot asked for from one of the callbacks above joined a chain that was ending; it starts one
    // of its own instead of waiting for a chain that will never play it.
    if (!waitingCases_.empty()) {
        CameraCase next = std::move(waitingCases_.front());
        waitingCases_.pop_front();
        StartChain(std::move(next));
    }
}

void CameraController::EnableCamera(CameraType cameraType) {
    // No role is active before the first call, so that one always goes through.
    if (activeVirtualCameraCase_ == cameraType) return;
    // The lookup throws before any priority is touched, so an unknown role leaves the cameras as
    // they were.
    engine::VirtualCamera* chosen = cameraDict_.at(cameraType).Get();
    for (auto& [type, vcam] : cameraDict_)
        if (vcam) vcam->SetPriority(UNACTIVE_CAMERA_PRIORITY);
    if (chosen) chosen->SetPriority(ACTIVE_CAMERA_PRIORITY);
    activeVirtualCameraCase_ = cameraType;
}

// [SECTION] aims

void CameraController::AimTo(engine::Vec3 targetVec, std::function<void()> onStart, std::function<void()> onAimed) {
    isAiming_ = true;
    // After an aim at an object the target is still that object's child and would be carried away
    // from targetVec, so it goes back under its usual parent first.
    ResetAimTarget();
    if (engine::SceneObject* target = aimCameraTarget_.Get()) target->GetTransform().SetPosition(targetVec);
    BeginAim(std::move(onStart), std::move(onAimed));
}

void CameraController::AimTo(engine::SceneObject& targetTrans, std::function<void()> onStart,
                             std::function<void()> onAimed) {
    isAiming_ = true;
    SetAimTarget(&targetTrans);
    BeginAim(std::move(onStart), std::move(onAimed));
}

// Both AimTo forms place the target before calling this. The aim camera's 120 beats the active
// role's 100 without changing activeVirtualCameraCase_, so lowering it in RebackAim is enough to
// bring the role camera back.
void CameraController::BeginAim(std::function<void()> onStart, std::function<void()> onAimed) {
    EnablePlayerMove(false);
    if (engine::VirtualCamera* aim = aimVcams.Get()) {
        aim->SetFollow(aimCameraTarget_.Get());
        aim->SetPriority(AIM_CAMERA_PRIORITY);
    }
    Run(onStart);
    After(0.5f, std::move(onAimed));
}

void CameraController::RebackAim(std::function<void()> onFinished) {
    isAiming_ = false;
    if (engine::VirtualCamera* aim = aimVcams.Get()) aim->SetPriority(UNACTIVE_CAMERA_PRIORITY);
    EnablePlayerMove(true);
    // This wrapper is never empty, so After schedules it even without an onFinished and the target
    // still goes home.
    After(0.5f, [this, onFinished = std::move(onFinished)] {
        ResetAimTarget();
        Run(onFinished);
    });
}

void CameraController::SetAimTarget(engine::SceneObject* targetTrans) {
    engine::SceneObject* target = aimCameraTarget_.Get();
    if (!target) return;
    target->SetParent(targetTrans, false);
    // A zero local position puts the target on its new parent, and being a child makes it follow
    // from there.
    target->GetTransform().SetLocalPosition({});
}

void CameraController::ResetAimTarget() { SetAimTarget(aimTargetParent.Get()); }

void CameraController::After(float seconds, std::function<void()> action) {
    if (!action) return;
    engine::Sequence delay = engine::Sequence::Create();
    delay.AppendInterval(seconds).AppendCallback(std::move(action));
    delay.SetTarget(Owner());
}

void CameraController::Reflect(engine::Fields<CameraController>& f) {
    f.Field("vcams", &CameraController::vcams)
        .Field("aimVcams", &CameraController::aimVcams)
        .Field("aimTargetParent", &CameraController::aimTargetParent);
}
