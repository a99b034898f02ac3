/*
 * Erases round patches from a grid mask and keeps running totals. WorldToUv turns a world point
 * into texture coordinates, EraseCircleAt turns the world radius into cells, and EraseCircle
 * writes the cells. Each write also updates the touched count and the erased sum, so both ratios
 * are one division, with no scan of the grid.
 */
#include "engine/anim/PaintLayer.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"

namespace engine {

void PaintLayer::Resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    Reset();
}

void PaintLayer::Reset() {
    values_.assign(static_cast<size_t>(width_) * height_, 1.0f);
    touched_.assign(values_.size(), false);
    touchedCount_ = 0;
    erasedSum_ = 0;
    ++revision_;
}

int PaintLayer::EraseCircle(Vec2 uv, float radius, BrushFalloff falloff, float target) {
    // Floor, not truncation: at width 64 a uv.x of -0.01 gives -0.64, which must become cell -1,
    // off the layer, and not cell 0.
    int cx = static_cast<int>(std::floor(uv.x * width_));
    int cy = static_cast<int>(std::floor(uv.y * height_));
    float r = std::max(0.0f, radius);
    int reach = static_cast<int>(std::floor(r));
    target = math::Clamp01(target);
    int count = 0;
    // Only the cells on the layer are visited, in the same order: a brush larger than the layer (the
    // whole-layer reset) would otherwise walk its full square.
    const int iFirst = std::max(-reach, -cx), iLast = std::min(reach, width_ - 1 - cx);
    // The bounds are offsets from the centre cell. With cy = 2, reach = 5 and height 64, j runs
    // from -2 to 5, which is rows 0 to 7.
    const int jFirst = std::max(-reach, -cy), jLast = std::min(reach, height_ - 1 - cy);
    for (int i = iFirst; i <= iLast; ++i)
        for (int j = jFirst; j <= jLast; ++j) {
            float d2 = static_cast<float>(i * i + j * j);
            int x = cx + i, y = cy + j;
            // With radius 0 the centre cell still passes, since its d2 of 0 is not above 0.
            if (d2 > r * r || x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            size_t index = static_cast<size_t>(y) * width_ + x;
            if (!touched_[index]) {
                touched_[index] = true;
                ++touchedCount_;
            }
            float& v = values_[index];
            float old = v;
            if (falloff == BrushFalloff::Hard) {
                v = target;
            } else {
                float f = r > 0 ? math::Clamp01(1 - std::sqrt(d2) / r) : 1.0f;
                // With radius 4, a cell at distance 2 has f = 0.5; from 1 with target 0 it drops
                // to 0.5, and a second stroke takes it to 0.25.
                v = old + f * (target * f - old);
            }
            // Adds the signed change, so a stroke that raises a cell lowers the sum again.
            erasedSum_ += old - v;
            ++count;
        }
    if (count > 0) ++revision_;
    return count;
}

Vec2 PaintLayer::WorldToUv(Vec3 worldPoint) const {
    Vec3 local = GetTransform().InverseTransformPoint(worldPoint);
    // The rectangle's centre maps to 0.5: with centre 2 and size 4, local 0 gives 0 and local 4
    // gives 1. A side of almost no length gives 0.5 instead of a division by zero.
    auto axis = [](float v, float c, float size) { return std::fabs(size) > 1e-9f ? (v - c) / size + 0.5f : 0.5f; };
    return {axis(local.x, rectCenter_.x, rectSize_.x), axis(local.z, rectCenter_.z, rectSize_.y)};
}

int PaintLayer::EraseCircleAt(Vec3 worldPoint, float worldRadius, BrushFalloff falloff, float target) {
    float worldWidth = std::fabs(rectSize_.x * GetTransform().LossyScale().x);
    // A radius of 2.5 on a rectangle 10 world units wide with 64 columns is 16 cells.
    float cells = worldWidth > 1e-9f ? worldRadius / worldWidth * width_ : 0.0f;
    return EraseCircle(WorldToUv(worldPoint), cells, falloff, target);
}

float PaintLayer::PaintedRatio() const { return static_cast<float>(touchedCount_) / values_.size(); }

float PaintLayer::ErasedRatio() const { return static_cast<float>(erasedSum_ / values_.size()); }

float PaintLayer::ValueAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("PaintLayer '" + Name() + "' has no cell (" + std::to_string(x) + ", " +
                                std::to_string(y) + ")");
    return values_[static_cast<size_t>(y) * width_ + x];
}

}  // namespace engine
