#include "game/areaclean/ZoneRandom.h"

#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace {
// The service hub holds one object per type, so the look's draws live in a type of their own.
struct SceneryZoneRandom : ZoneRandom {
    SceneryZoneRandom() : ZoneRandom(&engine::Random::SceneryEngine) {}
};
}  // namespace

std::mt19937& ZoneRandom::DefaultEngine() { return engine::Random::Engine(); }

ZoneRandom& ZoneRandom::Current() { return engine::Application::Current().GetOrAddService<ZoneRandom>(); }

ZoneRandom& ZoneRandom::Scenery() { return engine::Application::Current().GetOrAddService<SceneryZoneRandom>(); }

float ZoneRandom::Range(float lo, float hi) {
    if (!(hi > lo)) return lo;
    // Drawn on a closed grid so both ends can come up.
    uint32_t step = engine_()();
    return lo + (hi - lo) * static_cast<float>(static_cast<double>(step) / 4294967295.0);
}

int ZoneRandom::RangeInt(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_());
}
