#pragma once
// Builds a local date and time for clock tests.
#include "engine/device/LocalClock.h"

namespace testsupport {

inline engine::LocalDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    engine::LocalDateTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return t;
}

}  // namespace testsupport
