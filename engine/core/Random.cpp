#include "engine/core/Random.h"

#include "engine/core/Application.h"

namespace engine {

Random& Random::Current() { return Application::Current().GetOrAddService<Random>(); }

std::mt19937 Random::SceneryFor(uint32_t seed) {
    // A fixed tag beside the seed keeps the look's stream apart from the game's.
    std::seed_seq sequence{seed, 0x5CE7E2u};
    return std::mt19937(sequence);
}

void Random::Seed(uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
    scenery_ = SceneryFor(seed);
}

}  // namespace engine
