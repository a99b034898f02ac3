/*
 * Switches scenery by hiding every set, showing the chosen one and saving its area to PlayerPrefs.
 */
#include "game/progression/AreaEnvSwitcher.h"

#include <string>

#include "game/framework/Data.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/PlayerPrefs.h"

namespace {
// The level is read at each call, so a level change moves to another key.
std::string EnvKey() { return "CurrentUnLockedEnv_" + std::to_string(Data::GlobalData().Level()); }
}  // namespace

void AreaEnv::SetActive(bool active) {
    for (auto& o : areaEnvObjList)
        if (o) o->SetActive(active);
}

Area AreaEnvSwitcher::CurrentUnLockedEnv() const {
    return static_cast<Area>(PlayerPrefs::GetInt(EnvKey(), static_cast<int>(Area::StartArea)));
}

void AreaEnvSwitcher::SetCurrentUnLockedEnv(Area area) { PlayerPrefs::SetInt(EnvKey(), static_cast<int>(area)); }

void AreaEnvSwitcher::SwitchEnv(Area area) {
    const AreaEnv* found = nullptr;
    for (auto& env : areaEnvs)
        if (env.area == area) {
            found = &env;
            break;
        }
    // An area with no set keeps the present scenery and the saved value.
    if (!found) return;
    // Hiding comes first, so an object listed in several sets still ends up visible if the chosen
    // set has it.
    for (auto& env : areaEnvs) env.SetActive(false);
    curEnv_ = found;
    const_cast<AreaEnv*>(found)->SetActive(true);
    SetCurrentUnLockedEnv(found->area);
}
