/*
 * Ties a staff member to the level of its build spot. InitBuild sets up the whole state at load:
 * area, base stats, idle point, simulation entity and whether it works. OnUpgrade then applies
 * only what a new level changes. Unlocking controls the visible object and starts work again if
 * the staff member is active at that moment.
 */
#include "game/stations/CleanerHome.h"

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/progression/BuildableObject.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/stations/Cleaner.h"

namespace EatInSystem {

int CleanerHome::Level() {
    const BuildableObject* build = GetBuild();
    return build ? build->buildLevel : 0;
}

const std::vector<CleanerStat>& CleanerHome::Stats() { return Config::SundryConfig().StatsBase(); }

CleanerStat CleanerHome::StatAt(int level) {
    const std::vector<CleanerStat>& rows = Stats();
    if (rows.empty()) return {};
    if (level < 0) level = 0;
    // Levels outside the table are clamped: with 5 rows, level 7 reads row 4 and level -1 reads
    // row 0.
    return rows[static_cast<size_t>(level) < rows.size() ? static_cast<size_t>(level) : rows.size() - 1];
}

BuildableObject* CleanerHome::GetBuild() {
    if (!build_) build_.Reset(Owner().TryGetComponent<BuildableObject>());
    return build_.Get();
}

void CleanerHome::InitBuild() {
    Cleaner* staff = cleaner.Get();
    if (!staff) {
        engine::Log::Error("CleanerHome " + Owner().Name() + ": no cleaner set");
        return;
    }
    if (Stats().empty()) engine::Log::Error("CleanerHome " + Owner().Name() + ": SundryConfig statsBase is empty");
    if (const BuildableObject* build = GetBuild()) staff->serviceArea = build->area;
    const int level = Level();
    staff->InitStat(StatAt(level));
    staff->SetIdlePoint(&Owner());
    // The entity has to come before StartWorking, which skips its simulation calls while the id is
    // negative. The check keeps a repeated InitBuild from creating a second one.
    if (staff->EntityId() < 0) Project::Helper::EcsComponentHelper::CleanerHelper::CreateCleaner(*staff);
    if (level <= 0) {
        staff->Owner().SetActive(false);
        staff->StopWorking();
    } else {
        staff->Owner().SetActive(true);
        staff->StartWorking();
    }
}

void CleanerHome::OnUpgrade(int /*level*/) {
    Cleaner* staff = cleaner.Get();
    if (!staff) return;
    // The level is read from the spot, not the argument, so the spot must already hold the new
    // level when this is called.
    const int level = Level();
    staff->InitStat(StatAt(level));
    // Level 1 is the step from hidden to working, and StartWorking pushes the stats itself. Later
    // levels push only if work is in progress; otherwise the new base waits for the next start.
    if (level == 1) {
        staff->Owner().SetActive(true);
        staff->StartWorking();
    } else if (staff->IsProgressing()) {
        // A paid upgrade shows at once, not at the next start of work.
        staff->PushMoveSpeed();
        staff->PushCapacity();
    }
}

void CleanerHome::SetUnlock(bool unlock) {
    isUnlocked_ = unlock;
    if (engine::SceneObject* shown = visiable.Get()) shown->SetActive(unlock);
    Cleaner* staff = cleaner.Get();
    // This is checked after visiable is switched, since the staff member may sit beneath it. One
    // deactivated at level 0 is not started by unlocking.
    if (unlock && staff && staff->Owner().ActiveInHierarchy()) staff->StartWorking();
}

void CleanerHome::Unlock() {
    SetUnlock(true);
    engine::SceneObject* shown = visiable.Get();
    if (!shown) return;
    engine::Transform& t = shown->GetTransform();
    t.SetLocalScale(engine::Vec3::Zero());
    // The object grows from zero to the home's own local scale, not to the scale it had before.
    engine::Tween::LocalScale(t, GetTransform().LocalScale(), 0.4f).SetEase(engine::Ease::OutBack).SetTarget(*shown);
}

}  // namespace EatInSystem
