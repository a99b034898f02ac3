#pragma once
// Where a camera stands and looks, with the lens values a virtual camera asks for (unset: the
// camera keeps its own).
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct CameraPose {
    Vec3 position{};
    Quat rotation{};
    std::optional<float> orthographicSize;
    std::optional<float> fieldOfView;
};

}  // namespace engine
