#pragma once
// One step of a UI step guide: the step routine's name and where the hand points meanwhile.
#include <string>

#include "game/tutorial/GuidanceMask.h"

namespace GameTutorial {

struct GuideStepInfo {
    std::string GuideName;
    GuidanceMask::HandleDirection handleDir = GuidanceMask::HandleDirection::Default;

    static void Reflect(engine::Fields<GuideStepInfo>& f);
};

}  // namespace GameTutorial
