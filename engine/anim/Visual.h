#pragma once
// What an object looks like in the window: one primitive mesh, placed by its object's transform
// plus a local offset, rotation and size, in a colour. The colour is `color`, replaced by the
// Renderer's material "_Color" when it sets one and tinted by its "_BaseColor" (so code that tints a
// material changes the look). A PaintLayer on the same object shows through as the mesh's mask: painted cells draw in
// `color`, erased ones in `erasedColor` (a wiped table, mown grass). Drawn while the component is
// enabled on an active object; headless runs simply never read it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer;

enum class VisualMesh { Box, Cylinder, Capsule, Sphere, Quad, Cone, Wedge };

class Visual : public Component {
public:
    VisualMesh mesh = VisualMesh::Box;
    Vec3 size{1, 1, 1};       // full extents in local units (a capsule's or cylinder's y is its height)
    Vec3 offset{};            // local position of the mesh's centre
    Vec3 rotation{};          // local Euler degrees applied before the offset
    Color color{1, 1, 1, 1};
    Color erasedColor{1, 1, 1, 0};  // with a PaintLayer: the look of erased cells
    std::string texture;      // optional resource path of an icon drawn on the mesh (quads)
    bool billboard = false;   // a quad turned to face the camera (need bubbles, pops)
    bool shadow = false;      // a soft round blob on the ground under the object

    // The colour to draw, after the renderer's material.
    Color EffectiveColor() const;
};

}  // namespace engine
