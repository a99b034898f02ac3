#include "engine/core/Random.h"

#include "engine/core/Application.h"

namespace engine {

Random& Random::Current() { return Application::Current().GetOrAddService<Random>(); }

void Random::Seed(uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

}  // namespace engine
