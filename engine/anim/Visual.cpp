#include "engine/anim/Visual.h"

#include "engine/anim/Renderer.h"
#include "engine/core/SceneObject.h"

namespace engine {

Color Visual::EffectiveColor() const {
    if (const Renderer* r = Owner().TryGetComponent<Renderer>()) {
        if (auto material = r->SharedMaterial(); material && material->TryGetColor("_Color"))
            return *material->TryGetColor("_Color");
    }
    return color;
}

}  // namespace engine
