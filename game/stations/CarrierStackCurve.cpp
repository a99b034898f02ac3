/*
 * Evaluates a curve by finding the first key at or after the given time and interpolating from the
 * key before it.
 */
#include "game/stations/CarrierStackCurve.h"

float CarrierStackCurve::Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time <= b.time) {
            // Keys (0, 0) and (2, 10) give 0 + 10 * 1 / 2 = 5 at time 1.
            const float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}
