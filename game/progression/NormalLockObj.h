/*
 * Implements ILockObj with a single flag, where opening at the start and opening in play have the
 * same effect.
 */
#pragma once
// The lockable object of a plain scene part: shows `visiable` while open.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/ILockObj.h"

class NormalLockObj : public engine::Component, public ILockObj {
public:
    engine::Ref<engine::SceneObject> visiable;

    void Unlock() override { SetUnlock(true); }
    void SetUnlock(bool unlock) override;
    // The required star level is ignored because nothing here displays it.
    void SetLockLevel(int) override {}
    bool IsUnlocked() const override { return _isUnlcoked; }

    static void Reflect(engine::Fields<NormalLockObj>& f) { f.Field("visiable", &NormalLockObj::visiable); }

private:
    bool _isUnlcoked = false;
};
