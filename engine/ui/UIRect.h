#pragma once
// An axis-aligned rectangle in a rect transform's own plane: x and y are its bottom-left corner.
#include "engine/core/Math.h"

namespace engine {

struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
    constexpr bool operator==(const UIRect&) const = default;
};

}  // namespace engine
