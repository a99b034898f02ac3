/*
 * Registers a guide step's routine name and hand direction under their data field names.
 */
#include "game/tutorial/GuideStepInfo.h"

#include "engine/data/Reflection.h"

namespace GameTutorial {

void GuideStepInfo::Reflect(engine::Fields<GuideStepInfo>& f) {
    f.Field("GuideName", &GuideStepInfo::GuideName).Field("handleDir", &GuideStepInfo::handleDir);
}

}  // namespace GameTutorial
