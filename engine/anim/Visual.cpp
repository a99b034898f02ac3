#include "engine/anim/Visual.h"

#include "engine/anim/Renderer.h"
#include "engine/core/SceneObject.h"

namespace engine {

Color Visual::EffectiveColor() const {
    Color c = color;
    if (const Renderer* r = Owner().TryGetComponent<Renderer>()) {
        if (auto material = r->SharedMaterial()) {
            if (const Color* main = material->TryGetColor("_Color")) c = *main;
            // "_BaseColor" tints: a dirt decal fades out with alpha 0 while keeping its own colour.
            if (const Color* tint = material->TryGetColor("_BaseColor"))
                c = Color{c.r * tint->r, c.g * tint->g, c.b * tint->b, c.a * tint->a};
            // "_TintColor" sets how much of a surface shows (a pool's murk): only its alpha is read.
            if (const Color* murk = material->TryGetColor("_TintColor")) c.a *= murk->a;
        }
    }
    return c;
}

}  // namespace engine
