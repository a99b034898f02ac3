#pragma once
// Per-renderer overrides of material inputs that leave the materials themselves shared.
#include "engine/anim/MaterialProperties.h"

namespace engine {

class MaterialPropertyBlock : public MaterialProperties {
public:
    void Clear() { ClearProperties(); }
};

}  // namespace engine
