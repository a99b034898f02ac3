#include "game/simulation/AnimClipInfo.h"

#include <random>

#include "engine/core/Application.h"

namespace {
struct ClipRandom {
    std::mt19937 engine{0xA11C};
};
}  // namespace

std::string AnimClipInfo::GetRandomClip() const {
    if (clips.empty()) return {};
    auto& random = engine::Application::Current().GetOrAddService<ClipRandom>().engine;
    return clips[std::uniform_int_distribution<std::size_t>(0, clips.size() - 1)(random)];
}
