#include "game/framework/AutoDestory.h"

#include "engine/task/Routines.h"
#include "game/framework/VantoUtility.h"

void AutoDestory::Start() {
    engine::Ref<engine::SceneObject> self(&Owner());
    // Not tied to this component: hiding the object does not cancel its end.
    engine::StartRoutine(VantoUtility::DelayCall(delay, [self] {
        if (engine::SceneObject* o = self.Get()) engine::SceneObject::Destroy(o);
    }));
}
