#pragma once
// Where a staff member lives: a build spot station. At build level 0 its staff member is hidden and
// idle; from level 1 it works, and every level gives it that level's base stats from the tuning asset.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/config/CleanerStat.h"
#include "game/progression/IBuildable.h"
#include "game/progression/ILockObj.h"
#include "game/stations/Cleaner.h"

namespace EatInSystem {



class CleanerHome : public engine::Component, public IBuildable, public ILockObj {
public:
    engine::Ref<engine::SceneObject> visiable;
    engine::Ref<Cleaner> cleaner;

    // The build spot's level; 0 without a spot.
    int Level();
    // The tuning rows, one per build level from 0.
    static const std::vector<CleanerStat>& Stats();
    // The row of a level; past the last row the last one. Empty rows give the defaults.
    static CleanerStat StatAt(int level);

    // [SECTION] IBuildable
    BuildableObject* GetBuild() override;
    void InitBuild() override;
    // Applies the new level's stats at once, also to a staff member already at work.
    void OnUpgrade(int level) override;

    // [SECTION] ILockObj
    void Unlock() override;
    void SetUnlock(bool unlock) override;
    void SetLockLevel(int /*levelReq*/) override {}
    bool IsUnlocked() const override { return isUnlocked_; }

    static void Reflect(engine::Fields<CleanerHome>& f) {
        f.Field("visiable", &CleanerHome::visiable).Field("cleaner", &CleanerHome::cleaner);
    }

private:
    bool isUnlocked_ = false;
    engine::Ref<BuildableObject> build_;
};

}  // namespace EatInSystem
