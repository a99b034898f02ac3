/*
 * Ties a scene object's ILockObj to a row of the lock table. Bind finds both and sets the start
 * state, and OnBuildComplete repeats the test during play and opens the lock, through a camera
 * shot when the row gives it a duration. Between the two, only the ILockObj remembers whether the
 * lock is open.
 */
#include "game/progression/LockObject.h"

#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/framework/CameraController.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/ILockObj.h"
#include "game/progression/StarSystem.h"

void LockObject::OnEnable() { EventCenter::AddListener<int>("OnBuildComplete", this, &LockObject::OnBuildComplete); }

void LockObject::OnDisable() { EventCenter::RemoveListener<int>("OnBuildComplete", this, &LockObject::OnBuildComplete); }

void LockObject::Bind() {
    const LockTable& table = Config::LOCK();
    auto row = table.LockDict.find(LockID);
    if (row == table.LockDict.end()) {
        engine::Log::Error("Lock:LockConfig_" + std::to_string(LockID) + "不存在");
        engine::Log::Error(table.assetFile + ": key 'LockId': no row with " + std::to_string(LockID));
        lockConfig_ = nullptr;
        return;
    }
    lockConfig_ = row->second;
    obj_ = Owner().TryGetComponent<ILockObj>();
    if (!obj_) {
        engine::Log::Error("Lock:" + Owner().Name() + " has no lockable object; lock " + std::to_string(LockID) + " stays closed");
        return;
    }
    // The star requirement goes in before the state. The start state uses SetUnlock while an
    // opening in play uses Unlock, so an object can treat the two differently.
    obj_->SetLockLevel(lockConfig_->starReq);
    obj_->SetUnlock(CheckReqMet());
}

bool LockObject::CheckReqMet() {
    if (!IsBound() || obj_->IsUnlocked()) return false;
    if (StarSystem::StarCount() < lockConfig_->starReq) return false;
    if (StarSystem::CurLevel() < lockConfig_->levelReq) return false;
    SceneVariables* registry = SceneVariables::Instance();
    for (const LockConfig::BuildReq& req : lockConfig_->buildReqs) {
        // Without a scene registry a listed build counts as unmet, while an empty list passes. A
        // build at level 2 fails a requirement of 3.
        BuildableObject* build = registry ? registry->GetBuild(req.buildID) : nullptr;
        if (!build || build->buildLevel < req.buildLevel) return false;
    }
    return true;
}

void LockObject::Unlock() {
    if (obj_) obj_->Unlock();
}

void LockObject::OnBuildComplete(int) {
    if (unlockQueued_ || !CheckReqMet()) return;
    CameraController* camera = Duration() > 0 ? Managers::CameraController() : nullptr;
    if (!camera) {
        Unlock();
        return;
    }
    unlockQueued_ = true;
    // The lock may be gone by the time the shot calls back, so the callback holds a Ref and tests
    // it first.
    engine::Ref<LockObject> self(this);
    camera->Focus(Position(), Duration(), 11, nullptr, [self] {
        if (!self) return;
        self->unlockQueued_ = false;
        self->Unlock();
    });
}

bool LockObject::IsUnlocked() const { return obj_ && obj_->IsUnlocked(); }

engine::Vec3 LockObject::Position() const { return Owner().GetTransform().Position(); }
