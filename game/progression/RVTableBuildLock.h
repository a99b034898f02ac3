#pragma once
// The build spot owner and lock object of a table bought with a rewarded video. The lock shows the
// spot once it opens; a built table shows its VIP model or its normal one (players in group A of the
// "Build" test get the normal one when the spot asks for the test), at its saved upgrade, and an
// unbuilt one its placeholder.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"

namespace EatInSystem {
class UpgradableTable;
}

class RVTableBuildLock : public engine::Component, public IBuildable, public ILockObj {
public:
    engine::Ref<engine::SceneObject> visiable;       // shown exactly while the lock is open
    engine::Ref<engine::SceneObject> tableVisiable;  // the built table
    engine::Ref<engine::SceneObject> preBuild;       // optional placeholder shown before it is built
    engine::Ref<EatInSystem::UpgradableTable> upgradeTable;  // the VIP table's models by upgrade level
    bool needBuildAB = false;
    engine::Ref<engine::SceneObject> vipTable;
    engine::Ref<engine::SceneObject> normalTable;

    // True without the test; with it, only for players outside group A of "Build".
    bool IsVIPTable() const;

    // [SECTION] IBuildable
    // The build spot on the same object, looked up once; its build id keys the table's saved upgrade.
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;

    // [SECTION] ILockObj
    void Unlock() override { SetUnlock(true); }
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlcoked; }

    static void Reflect(engine::Fields<RVTableBuildLock>& f);

private:
    void ShowBuilt();

    engine::Ref<BuildableObject> build_;
    bool _isUnlcoked = false;
};
