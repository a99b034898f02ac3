/*
 * Switches the decal's object on or off and resets its PaintLayer, if it has one; SetActive(false)
 * leaves the paint as it is.
 */
#include "game/areaclean/GroundDirty.h"

#include "engine/anim/PaintLayer.h"
#include "engine/core/SceneObject.h"

void GroundDirty::SetActive(bool active) {
    if (active)
        if (auto* paint = Owner().TryGetComponent<engine::PaintLayer>()) paint->Reset();
    Owner().SetActive(active);
}

void GroundDirty::CleanDirty() {
    Owner().SetActive(false);
    if (auto* paint = Owner().TryGetComponent<engine::PaintLayer>()) paint->Reset();
}
