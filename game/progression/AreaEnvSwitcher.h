/*
 * Holds the scenery sets and the one now shown. InitEnv restores the saved area, StartArea if none
 * is saved, by running it through SwitchEnv.
 */
#pragma once
// Shows the scenery set of the most recently opened zone and hides the others, remembered per game
// level under "CurrentUnLockedEnv_{level}".
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/framework/MonoSingleton.h"
#include "game/progression/Area.h"

struct AreaEnv {
    Area area = Area::StartArea;
    std::vector<engine::Ref<engine::SceneObject>> areaEnvObjList;

    void SetActive(bool active);
    static void Reflect(engine::Fields<AreaEnv>& f) {
        f.Field("area", &AreaEnv::area).Field("areaEnvObjList", &AreaEnv::areaEnvObjList);
    }
};

class AreaEnvSwitcher : public MonoSingleton<AreaEnvSwitcher> {
public:
    // curEnv_ points at an element of this list, so the list must not be resized after a switch.
    // If two sets share an area, the first is used.
    std::vector<AreaEnv> areaEnvs;

    void InitEnv() { SwitchEnv(CurrentUnLockedEnv()); }
    void SwitchEnv(Area area);
    Area CurrentUnLockedEnv() const;
    // Only writes the saved value; SwitchEnv also changes the scenery.
    void SetCurrentUnLockedEnv(Area area);
    // Null until SwitchEnv has found a set.
    const AreaEnv* CurEnv() const { return curEnv_; }

    static void Reflect(engine::Fields<AreaEnvSwitcher>& f) { f.Field("areaEnvs", &AreaEnvSwitcher::areaEnvs); }

private:
    const AreaEnv* curEnv_ = nullptr;
};
