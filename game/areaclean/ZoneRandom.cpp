#include "game/areaclean/ZoneRandom.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"

ZoneRandom& ZoneRandom::Current() { return engine::Application::Current().GetOrAddService<ZoneRandom>(); }

float ZoneRandom::Range(float lo, float hi) {
    if (!(hi > lo)) return lo;
    // Drawn on a closed grid so both ends can come up.
    uint32_t step = engine::Random::Engine()();
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(step) / 4294967295.0);
}

int ZoneRandom::RangeInt(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine::Random::Engine());
}
