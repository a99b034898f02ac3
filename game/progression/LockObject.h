#pragma once
// A lock on a scene object: opens the object's ILockObj once the star count, the star level and the
// listed build levels are met. Bound at every level start (nothing is saved), then tested again after
// each completed build step; star gains alone do not open it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/core/Math.h"
#include "game/config/LockTable.h"
#include "game/progression/Area.h"

class ILockObj;

class LockObject : public engine::Component {
public:
    int LockID = 0;
    Area area = Area::StartArea;

    void OnEnable() override;
    void OnDisable() override;

    // A missing row logs "Lock:LockConfig_{id}不存在" and leaves the lock unbound: closed for good.
    void Bind();
    // False for an open or unbound lock.
    virtual bool CheckReqMet();
    void Unlock();
    void OnBuildComplete(int buildID);

    bool IsBound() const { return lockConfig_ != nullptr && obj_ != nullptr; }
    int starReq() const { return lockConfig_ ? lockConfig_->starReq : 0; }
    int levelReq() const { return lockConfig_ ? lockConfig_->levelReq : 0; }
    const std::vector<LockConfig::BuildReq>* buildReqs() const { return lockConfig_ ? &lockConfig_->buildReqs : nullptr; }
    float Duration() const { return lockConfig_ ? lockConfig_->focusDuration : 0; }
    bool IsUnlocked() const;
    engine::Vec3 Position() const;

    static void Reflect(engine::Fields<LockObject>& f) {
        f.Field("LockID", &LockObject::LockID).Field("area", &LockObject::area);
    }

private:
    const LockConfig* lockConfig_ = nullptr;
    ILockObj* obj_ = nullptr;
    // A camera shot is on its way to open the lock: later completions must not queue a second opening.
    bool unlockQueued_ = false;
};
