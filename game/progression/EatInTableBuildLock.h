#pragma once
// The build spot owner and lock object of an eat-in table: a built table starts clean, an unbuilt
// one shows its placeholder, and the lock shows the table's spot once it opens.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"
#include "game/stations/EatInTable.h"

class EatInTableBuildLock : public engine::Component, public IBuildable, public ILockObj {
public:
    engine::Ref<EatInSystem::EatInTable> eatInTable;
    engine::Ref<engine::SceneObject> preBuild;  // optional placeholder shown before the table is built

    // The spot's build level; 0 without a spot.
    int Level();

    // [SECTION] IBuildable
    // The build spot on the same object, looked up once.
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    void OnUpgrade(int level) override;

    // [SECTION] ILockObj
    void Unlock() override { SetUnlock(true); }
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return _isUnlcoked; }

    static void Reflect(engine::Fields<EatInTableBuildLock>& f) {
        f.Field("eatInTable", &EatInTableBuildLock::eatInTable).Field("preBuild", &EatInTableBuildLock::preBuild);
    }

private:
    void ShowBuilt(bool built);
    // The model's own scale, read once: a scale-in still running must not shrink the next one's end.
    engine::Vec3 ModelScale(engine::Transform& model);

    engine::Ref<BuildableObject> build_;
    bool _isUnlcoked = false;
    engine::Vec3 modelScale_{1, 1, 1};
    bool modelScaleKnown_ = false;
};
