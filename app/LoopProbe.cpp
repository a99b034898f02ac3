/*
 * Registers a callback that reads the counts when it is called, not at wake-up.
 */
#include "app/LoopProbe.h"

#include "engine/core/Ref.h"
#include "engine/data/RunReport.h"

namespace restaurant {

void LoopProbe::Awake() {
    engine::Ref<LoopProbe> self(this);
    engine::RunReport::Current().AddProvider([self](engine::Json& report) {
        // An empty reference leaves "probe" out.
        if (!self) return;
        report["probe"] = {{"updates", self->updates_}, {"fixedSteps", self->fixedSteps_}};
    });
}

}  // namespace restaurant
