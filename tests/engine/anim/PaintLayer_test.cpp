#include <gtest/gtest.h>

#include "engine/anim/PaintLayer.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

PaintLayer& MakeLayer(int size) {
    auto& layer = SceneObject::Create("Dirt").AddComponent<PaintLayer>();
    layer.Resize(size, size);
    return layer;
}

}  // namespace

TEST(PaintLayer, HardBrushErasesTheCellsWithinItsRadius) {
    Application app;
    PaintLayer& layer = MakeLayer(10);
    // Radius 1 round cell (5, 5): the centre and its four neighbours.
    EXPECT_EQ(layer.EraseCircle({0.55f, 0.55f}, 1), 5);
    EXPECT_FLOAT_EQ(layer.PaintedRatio(), 0.05f);
    EXPECT_FLOAT_EQ(layer.ErasedRatio(), 0.05f);
    EXPECT_EQ(layer.ValueAt(5, 6), 0);
    EXPECT_EQ(layer.ValueAt(6, 6), 1);

    // Painting the same cells again counts them once.
    layer.EraseCircle({0.55f, 0.55f}, 1);
    EXPECT_FLOAT_EQ(layer.PaintedRatio(), 0.05f);

    // A brush over the corner paints only the cells inside the grid.
    EXPECT_EQ(layer.EraseCircle({0, 0}, 1), 3);
    // One far larger than the grid, centred off it (the whole-layer reset), paints every cell once,
    // the last row and column included.
    EXPECT_EQ(layer.EraseCircle({1.5f, -0.5f}, 100), 100);
    EXPECT_FLOAT_EQ(layer.PaintedRatio(), 1.0f);
    EXPECT_EQ(layer.ValueAt(9, 9), 0);
    EXPECT_EQ(layer.ValueAt(0, 9), 0);
    // A half-strength brush leaves half the mask on its cells.
    layer.Reset();
    layer.EraseCircle({0.55f, 0.55f}, 0, BrushFalloff::Hard, 0.5f);
    EXPECT_FLOAT_EQ(layer.ErasedRatio(), 0.005f);
    EXPECT_FLOAT_EQ(layer.PaintedRatio(), 0.01f);
    EXPECT_THROW(layer.ValueAt(10, 0), std::out_of_range);
}

TEST(PaintLayer, SoftBrushFadesTowardItsEdge) {
    Application app;
    PaintLayer& layer = MakeLayer(20);
    layer.EraseCircle({0.5f, 0.5f}, 4, BrushFalloff::Soft);
    EXPECT_EQ(layer.ValueAt(10, 10), 0) << "full strength at the centre";
    // At distance 2 of 4: f = 0.5, so 1 + 0.5 × (0 − 1) = 0.5.
    EXPECT_FLOAT_EQ(layer.ValueAt(12, 10), 0.5f);
    EXPECT_EQ(layer.ValueAt(14, 10), 1) << "touched at the rim yet unchanged";
    EXPECT_GT(layer.PaintedRatio(), layer.ErasedRatio());
}

TEST(PaintLayer, WorldPointsMapLikeABoxTopFace) {
    Application app;
    PaintLayer& layer = MakeLayer(100);
    layer.GetTransform().SetPosition({10, 0, 20});
    layer.GetTransform().SetLocalScale({2, 1, 2});
    layer.SetRect({}, {5, 5});  // 10 × 10 world units
    Vec2 uv = layer.WorldToUv({12.5f, 3, 17.5f});
    EXPECT_FLOAT_EQ(uv.x, 0.75f);
    EXPECT_FLOAT_EQ(uv.y, 0.25f);
    // One world unit is ten cells here.
    EXPECT_EQ(layer.EraseCircleAt({10, 0, 20}, 0.1f), 5);
    EXPECT_EQ(layer.EraseCircleAt({100, 0, 20}, 1), 0) << "off the rectangle";
    uint64_t revision = layer.Revision();
    layer.Reset();
    EXPECT_GT(layer.Revision(), revision);
    EXPECT_EQ(layer.PaintedRatio(), 0);
    EXPECT_EQ(layer.ErasedRatio(), 0);
}
