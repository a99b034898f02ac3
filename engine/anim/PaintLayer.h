#pragma once
// A paintable mask: a grid of cells over a rectangle of its object's local XZ plane, each holding a
// value from 1 (painted in full, the start) down to 0 (erased). The rectangle maps to texture
// coordinates the way a box collider's top face does: u runs along local x, v along local z, 0..1.
// Brushes address cells as a texture does: uv × size, cell (0, 0) at uv (0, 0).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class BrushFalloff {
    Hard,  // every cell within the radius takes the target value
    Soft   // a cell at distance d moves toward target × f by the fraction f = 1 − d / radius
};

class PaintLayer : public Component {
public:
    PaintLayer() { Resize(64, 64); }

    // Sets the grid size (at least 1 × 1) and paints every cell in full.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The rectangle in local units: its centre (y ignored) and its size along x and z.
    void SetRect(Vec3 center, Vec2 size) {
        rectCenter_ = center;
        rectSize_ = size;
    }
    Vec3 RectCenter() const { return rectCenter_; }
    Vec2 RectSize() const { return rectSize_; }

    // Erases round a point given in texture coordinates; `radius` is in cells. Returns the cells touched.
    int EraseCircle(Vec2 uv, float radius, BrushFalloff falloff = BrushFalloff::Hard, float target = 0);
    // The same round a world point, with the radius in world units along the rectangle's x.
    int EraseCircleAt(Vec3 worldPoint, float worldRadius, BrushFalloff falloff = BrushFalloff::Hard,
                      float target = 0);
    // Texture coordinates of a world point, whether or not it lies over the rectangle.
    Vec2 WorldToUv(Vec3 worldPoint) const;

    // Share of cells a brush has touched at least once.
    float PaintedRatio() const;
    // Mean erasure over all cells (1 − value), so soft strokes count in part.
    float ErasedRatio() const;
    // Paints every cell in full again and forgets which were touched.
    void Reset();

    float ValueAt(int x, int y) const;
    const std::vector<float>& Values() const { return values_; }
    // Grows on every change, for a renderer that uploads the mask when it changed.
    uint64_t Revision() const { return revision_; }

private:
    int width_ = 0, height_ = 0;
    Vec3 rectCenter_{};
    Vec2 rectSize_{1, 1};
    std::vector<float> values_;
    std::vector<bool> touched_;
    int touchedCount_ = 0;
    double erasedSum_ = 0;
    uint64_t revision_ = 0;
};

}  // namespace engine
