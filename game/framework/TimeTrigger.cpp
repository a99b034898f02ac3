/*
 * Adds the fixed step to two timers and raises the shared events. These belong to the application,
 * so listeners can subscribe without a TimeTrigger.
 */
#include "game/framework/TimeTrigger.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

void TimeTrigger::FixedUpdate() {
    float step = engine::Time::FixedDeltaTime();
    secondTimer += step;
    minTimer += step;
    if (secondTimer >= 1) {
        // Subtracting keeps the remainder; a step raises at most one tick.
        secondTimer -= 1;
        Current().perSecond.Invoke();
    }
    if (minTimer >= 60) {
        minTimer -= 60;
        Current().perMin.Invoke();
    }
}

engine::UIEvent<>& TimeTrigger::UpdatePerSecond() { return Current().perSecond; }

engine::UIEvent<>& TimeTrigger::UpdatePerMin() { return Current().perMin; }

TimeTrigger::Events& TimeTrigger::Current() { return engine::Application::Current().GetOrAddService<Events>(); }
