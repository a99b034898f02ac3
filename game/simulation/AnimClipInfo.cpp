/*
 * Draws one clip name with the engine's random generator.
 */
#include "game/simulation/AnimClipInfo.h"

#include <random>

#include "engine/core/Application.h"
#include "engine/core/Random.h"

std::string AnimClipInfo::GetRandomClip() const {
    // Without this test, size() - 1 would wrap round to a huge index.
    if (clips.empty()) return {};
    auto& random = engine::Random::Engine();
    return clips[std::uniform_int_distribution<std::size_t>(0, clips.size() - 1)(random)];
}
