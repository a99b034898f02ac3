/*
 * Checks the build spot prefab's floor label by what is drawn, not by its fields. The test writes
 * a cost and a progress, builds the 2D draw list for a camera looking at the spot, and measures
 * the text and the bar in it. BoxOf picks their quads out of the list by texture and colour. The
 * screen position of the spot's floor point is the reference for where they must lie.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Font.h"
#include "engine/render/UiDrawListBuilder.h"
#include "game/framework/GameTypes.h"
#include "game/progression/CostLabel.h"

namespace {

// Starts inside out, so the first point sets all four sides and Empty holds until then. Check
// Empty before using the centres or the width, which mean nothing for a box without points.
struct Box {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    bool Empty() const { return minX > maxX; }
    float CentreX() const { return (minX + maxX) * 0.5f; }
    float CentreY() const { return (minY + maxY) * 0.5f; }
};

// The quads of one texture, or of one colour on the white texture.
Box BoxOf(const engine::render::DrawList2D& list, engine::render::TextureKind kind, const uint32_t* rgba = nullptr) {
    Box b;
    for (const auto& cmd : list.commands) {
        if (cmd.texture != kind) continue;
        for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
            const auto& v = list.vertices[list.indices[i]];
            // One command on the white texture can hold quads of several colours, so colour is
            // tested for each vertex.
            if (rgba && v.rgba != *rgba) continue;
            b.minX = std::min(b.minX, v.x);
            b.minY = std::min(b.minY, v.y);
            b.maxX = std::max(b.maxX, v.x);
            b.maxY = std::max(b.maxY, v.y);
        }
    }
    return b;
}

}  // namespace

// The shipped build spot's floor label, as the window draws it: the cost the game writes, over the
// spot, above a bar that shows the progress the game writes.
TEST(CostLabelView, TheShippedSpotShowsItsCostAndProgressOverItself) {
    engine::Application app;
    RegisterGameTypes();
    app.Scenes().LoadEmptyScene("Level");
    engine::SceneObject& cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 8, -8});
    cameraObject.GetTransform().SetEulerAngles({40, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // Must match the size given to BuildUiDrawList, or the projected point and the drawn label
    // would be in different scales.
    camera.pixelWidth = 720;
    camera.pixelHeight = 1280;

    engine::SceneObject& spot = engine::Resources::Current().Instantiate("Prefabs/Build/BuildSpot");
    spot.GetTransform().SetPosition({3, 0, 4});
    auto* label = spot.FindChild("CostLabel")->TryGetComponent<CostLabel>();
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->txt_cost && label->slider) << "the label has a text and a bar for the game to write";
    label->SetCost(250);
    label->SetProgress(0.25f);

    engine::render::Font font;
    // Without a font no text can be measured, so the test is skipped rather than failed.
    if (!font.Loaded()) GTEST_SKIP() << "the default font is not installed";
    engine::render::DrawList2D list;
    engine::render::BuildUiDrawList(app, 720, 1280, font, list);

    engine::Vec3 ground = camera.WorldToScreenPoint({3, 0, 4});
    Box text = BoxOf(list, engine::render::TextureKind::FontAtlas);
    ASSERT_FALSE(text.Empty()) << "the cost is drawn";
    EXPECT_NEAR(text.CentreX(), ground.x, 40) << "over the spot";
    // Screen points count y from the bottom, the draw list from the top, hence 1280 - ground.y.
    // For a ground.y of 500 the text's lower edge must lie between 660 and 780.
    EXPECT_LT(text.maxY, 1280 - ground.y) << "above its floor point";
    EXPECT_GT(text.maxY, 1280 - ground.y - 120);

    // Must equal the prefab's bar colours exactly, since BoxOf compares packed values; a restyled
    // bar needs new values here.
    uint32_t green = engine::render::PackColor({0.4f, 0.82f, 0.478f, 1});
    uint32_t track = engine::render::PackColor({0, 0, 0, 0.35f});
    Box fill = BoxOf(list, engine::render::TextureKind::White, &green);
    Box bar = BoxOf(list, engine::render::TextureKind::White, &track);
    ASSERT_FALSE(fill.Empty());
    ASSERT_FALSE(bar.Empty());
    EXPECT_NEAR(fill.maxX - fill.minX, (bar.maxX - bar.minX) * 0.25f, 1.0f);
    EXPECT_FLOAT_EQ(fill.minX, bar.minX);
    EXPECT_GT(fill.minY, text.CentreY()) << "the bar runs below the cost";

    label->SetActive(false);
    // Reuses the filled list, so an empty result also shows that the builder clears it first.
    engine::render::BuildUiDrawList(app, 720, 1280, font, list);
    EXPECT_TRUE(list.vertices.empty()) << "a hidden label draws nothing";
}
