#pragma once
// Per-application camera bookkeeping: the chosen main camera and the live virtual cameras in the
// order they became live. Not for use outside the module.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace engine::internal {

class CameraRegistry {
public:
    static CameraRegistry& Current();

    Ref<Camera> main;
    // The last camera found by its "MainCamera" tag, reused while it stays so (the lookup walks every
    // object and runs every frame).
    Ref<Camera> tagged;
    std::vector<VirtualCamera*> live;  // entered in OnEnable, left in OnDisable
    uint64_t activations = 0;
};

}  // namespace engine::internal
