#pragma once
// Per-second and per-minute ticks counted from the fixed step (game time: none while the time scale
// is 0). The timers are single-precision sums of the step, so a tick may come one step after the
// exact count; the remainder carries over.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"
#include "engine/ui/UIEvent.h"

class TimeTrigger : public engine::Component {
public:
    static engine::UIEvent<>& UpdatePerSecond();
    static engine::UIEvent<>& UpdatePerMin();

    void FixedUpdate() override;

    float SecondTimer() const { return secondTimer; }
    float MinTimer() const { return minTimer; }

    static void Reflect(engine::Fields<TimeTrigger>&) {}

private:
    struct Events {
        engine::UIEvent<> perSecond;
        engine::UIEvent<> perMin;
    };
    static Events& Current();

    float secondTimer = 0;
    float minTimer = 0;
};
