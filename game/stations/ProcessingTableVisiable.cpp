/*
 * Hides every model before showing one, so a level past the list leaves nothing visible: with
 * three models, level 4 gives index 3 and returns.
 */
#include "game/stations/ProcessingTableVisiable.h"

#include <algorithm>

#include "game/stations/CookingCycle.h"

void ProcessingTableVisiable::ShowVisiable(int level, bool anim) {
    for (const auto& obj : objs) CookingCycle::SetActive(obj, false);
    const size_t shown = static_cast<size_t>(std::max(level - 1, 0));
    if (shown >= objs.size()) return;
    CookingCycle::SetActive(objs[shown], true);
    if (anim) CookingCycle::ScaleIn(objs[shown].Get());
}
