#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/UiDrawListBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::render;
using namespace uitest;

namespace {

struct Box {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    float Width() const { return maxX - minX; }
    float Height() const { return maxY - minY; }
    float CentreX() const { return (minX + maxX) * 0.5f; }
    float CentreY() const { return (minY + maxY) * 0.5f; }
};

Box BoxOf(const DrawList2D& list, TextureKind kind) {
    Box b;
    for (const DrawCommand2D& cmd : list.commands) {
        if (cmd.texture != kind) continue;
        for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
            const Vertex2D& v = list.vertices[list.indices[i]];
            b.minX = std::min(b.minX, v.x);
            b.minY = std::min(b.minY, v.y);
            b.maxX = std::max(b.maxX, v.x);
            b.maxY = std::max(b.maxY, v.y);
        }
    }
    return b;
}

Image& AddImage(SceneObject& o, Color color = Color::White()) {
    Image& image = o.AddComponent<Image>();
    image.color = color;
    return image;
}

class UiDrawListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { font = std::make_unique<Font>(); }
    static void TearDownTestSuite() { font.reset(); }

    DrawList2D Build(int w, int h) {
        DrawList2D list;
        BuildUiDrawList(app, w, h, *font, list);
        return list;
    }

    // A perspective camera at the origin looking along +Z, 90 degrees high.
    Camera& MakeMainCamera(int w, int h) {
        SceneObject& o = SceneObject::Create("Main Camera");
        o.SetTag("MainCamera");
        Camera& camera = o.AddComponent<Camera>();
        camera.fieldOfView = 90;
        camera.pixelWidth = w;
        camera.pixelHeight = h;
        return camera;
    }

    // A world-space label: a canvas at `position` (0.01 world units per canvas unit) with a
    // centred text.
    Text& MakeWorldLabel(Vec3 position, const std::string& s) {
        Canvas& canvas = MakeCanvas("Label");
        canvas.renderMode = CanvasRenderMode::WorldSpace;
        canvas.GetTransform().SetPosition(position);
        canvas.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
        canvas.GetComponent<RectTransform>().SetSizeDelta({200, 100});
        SceneObject& t = MakeRect("Text", canvas.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Text& text = t.AddComponent<Text>();
        text.text = s;
        text.fontSize = 40;
        return text;
    }

    Application app;
    static std::unique_ptr<Font> font;
};
std::unique_ptr<Font> UiDrawListTest::font;

}  // namespace

TEST_F(UiDrawListTest, AnchoredImagesKeepTheirPlaceWhenTheScreenResizes) {
    Canvas& canvas = MakeCanvas("HUD");
    // A button in the top right corner, 10 pixels in, and a bar stretched along the bottom.
    AddImage(MakeRect("Corner", canvas.Owner(), {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1}));
    AddImage(MakeRect("Bar", canvas.Owner(), {0, 0}, {1, 0}, {0, 0}, {-40, 30}, {0.5f, 0}), {0, 0, 1, 1});
    struct Case {
        int w, h;
    };
    for (Case c : {Case{800, 600}, Case{1280, 720}, Case{720, 1280}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        DrawList2D list = Build(c.w, c.h);
        ASSERT_EQ(list.vertices.size(), 8u);
        const Vertex2D* corner = &list.vertices[0];
        EXPECT_FLOAT_EQ(corner[0].x, static_cast<float>(c.w) - 110);  // top left
        EXPECT_FLOAT_EQ(corner[0].y, 10);
        EXPECT_FLOAT_EQ(corner[2].x, static_cast<float>(c.w) - 10);  // bottom right
        EXPECT_FLOAT_EQ(corner[2].y, 60);
        const Vertex2D* bar = &list.vertices[4];
        EXPECT_FLOAT_EQ(bar[0].x, 20);
        EXPECT_FLOAT_EQ(bar[0].y, static_cast<float>(c.h) - 30);
        EXPECT_FLOAT_EQ(bar[2].x, static_cast<float>(c.w) - 20);
        EXPECT_FLOAT_EQ(bar[2].y, static_cast<float>(c.h));
        EXPECT_EQ(bar[0].rgba, PackColor({0, 0, 1, 1}));
    }
}

TEST_F(UiDrawListTest, ScaleWithScreenSizeKeepsProportions) {
    Canvas& canvas = MakeCanvas("HUD");
    canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1920, 1080};
    canvas.matchWidthOrHeight = 1;
    AddImage(MakeRect("Box", canvas.Owner(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}));
    Box big = BoxOf(Build(1920, 1080), TextureKind::White);
    Box small = BoxOf(Build(960, 540), TextureKind::White);
    EXPECT_FLOAT_EQ(big.Width(), 200);
    EXPECT_FLOAT_EQ(small.Width(), 100);
    EXPECT_FLOAT_EQ(small.CentreX(), 480);
    EXPECT_FLOAT_EQ(small.CentreY(), 270);
}

TEST_F(UiDrawListTest, HiddenThingsDrawNothing) {
    struct Case {
        const char* what;
        void (*hide)(Canvas& canvas, SceneObject& panel, Image& image);
        bool imageShows, textShows;
    };
    const Case cases[] = {
        {"nothing hidden", [](Canvas&, SceneObject&, Image&) {}, true, true},
        {"disabled canvas", [](Canvas& c, SceneObject&, Image&) { c.SetEnabled(false); }, false, false},
        {"inactive parent", [](Canvas&, SceneObject& p, Image&) { p.SetActive(false); }, false, false},
        {"canvas group at alpha 0", [](Canvas&, SceneObject& p, Image&) { p.AddComponent<CanvasGroup>().alpha = 0; },
         false, false},
        {"disabled image", [](Canvas&, SceneObject&, Image& i) { i.SetEnabled(false); }, false, true},
        {"transparent image", [](Canvas&, SceneObject&, Image& i) { i.color.a = 0; }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Application local;
        Canvas& canvas = MakeCanvas("Dialog");
        SceneObject& panel = MakeRect("Panel", canvas.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // A nested canvas hides with the dialog's canvas too.
        Canvas& inner = MakeCanvas("Inner", 0, &panel);
        SceneObject& content = MakeRect("Content", inner.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
        Image& image = AddImage(content);
        SceneObject& label = MakeRect("Label", content, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        label.AddComponent<Text>().text = "Hi";
        c.hide(canvas, panel, image);
        DrawList2D list;
        BuildUiDrawList(local, 400, 300, *font, list);
        EXPECT_EQ(BoxOf(list, TextureKind::White).Width() > 0, c.imageShows);
        EXPECT_EQ(BoxOf(list, TextureKind::FontAtlas).Width() > 0, c.textShows && font->Loaded());
    }
}

TEST_F(UiDrawListTest, CanvasesDrawBottomToTop) {
    // Created in an order that differs from the draw order.
    Canvas& top = MakeCanvas("Top", 2);
    AddImage(MakeRect("T", top.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), {1, 0, 0, 1});
    Canvas& bottom = MakeCanvas("Bottom", 0);
    SceneObject& parent = MakeRect("P", bottom.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddImage(parent, {0, 1, 0, 1});
    AddImage(MakeRect("Child", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0}), {0, 0, 1, 1});
    Canvas& middle = MakeCanvas("Middle", 1);
    AddImage(MakeRect("M", middle.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), {1, 1, 0, 1});
    // A nested canvas with its own sorting draws as its own canvas, above Top.
    Canvas& pop = MakeCanvas("Pop", 5, &bottom.Owner());
    pop.overrideSorting = true;
    AddImage(MakeRect("Popup", pop.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), {1, 1, 1, 1});

    DrawList2D list = Build(100, 100);
    std::vector<uint32_t> colours;
    for (size_t i = 0; i < list.vertices.size(); i += 4) colours.push_back(list.vertices[i].rgba);
    std::vector<uint32_t> expected = {PackColor({0, 1, 0, 1}), PackColor({0, 0, 1, 1}), PackColor({1, 1, 0, 1}),
                                      PackColor({1, 0, 0, 1}), PackColor({1, 1, 1, 1})};
    EXPECT_EQ(colours, expected);
}

TEST_F(UiDrawListTest, SpritesNameTheirImage) {
    Canvas& canvas = MakeCanvas("HUD");
    AddImage(MakeRect("Plain", canvas.Owner(), {0, 0}, {0, 0}, {50, 50}, {10, 10}));
    AddImage(MakeRect("Coin", canvas.Owner(), {0, 0}, {0, 0}, {50, 50}, {10, 10})).sprite = "Icons/Icon_Money";
    DrawList2D list = Build(100, 100);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].texture, TextureKind::White);
    EXPECT_EQ(list.commands[1].texture, TextureKind::Image);
    EXPECT_EQ(list.commands[1].imagePath, "Icons/Icon_Money");
    EXPECT_FLOAT_EQ(list.vertices[4].u, 0);
    EXPECT_FLOAT_EQ(list.vertices[6].v, 1);
}

TEST_F(UiDrawListTest, FilledImagesShowTheirFraction) {
    Canvas& canvas = MakeCanvas("HUD");
    // 200 × 100 at (100, 100)-(300, 200) from the bottom left: (100, 100)-(300, 200) in window pixels too.
    Image& image = AddImage(MakeRect("Bar", canvas.Owner(), {0, 0}, {0, 0}, {100, 100}, {200, 100}, {0, 0}));
    image.type = ImageType::Filled;
    struct Case {
        ImageFillMethod method;
        float amount;
        Box expected;
    };
    const Case cases[] = {
        {ImageFillMethod::Horizontal, 0.25f, {100, 100, 150, 200}},
        {ImageFillMethod::Vertical, 0.5f, {100, 150, 300, 200}},  // from the bottom up
        {ImageFillMethod::Horizontal, 1, {100, 100, 300, 200}},
        {ImageFillMethod::Radial360, 0.25f, {200, 100, 300, 150}},  // clockwise from the top: the top right
        {ImageFillMethod::Radial360, 0.5f, {200, 100, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.amount);
        image.fillMethod = c.method;
        image.SetFillAmount(c.amount);
        Box b = BoxOf(Build(400, 300), TextureKind::White);
        EXPECT_NEAR(b.minX, c.expected.minX, 1e-3);
        EXPECT_NEAR(b.minY, c.expected.minY, 1e-3);
        EXPECT_NEAR(b.maxX, c.expected.maxX, 1e-3);
        EXPECT_NEAR(b.maxY, c.expected.maxY, 1e-3);
    }
    image.fillMethod = ImageFillMethod::Horizontal;
    image.SetFillAmount(0.25f);
    DrawList2D list = Build(400, 300);
    EXPECT_FLOAT_EQ(list.vertices[1].u, 0.25f) << "the sprite is cut, not squeezed";
    image.SetFillAmount(0);
    EXPECT_TRUE(Build(400, 300).vertices.empty());
}

TEST_F(UiDrawListTest, WorldSpaceTextStandsOverItsPointAndShrinksWithDistance) {
    if (!font->Loaded()) GTEST_SKIP() << "the default font is not installed";
    MakeMainCamera(800, 600);
    Text& near = MakeWorldLabel({0, 0, 10}, "8");
    Box atCentre = BoxOf(Build(800, 600), TextureKind::FontAtlas);
    EXPECT_NEAR(atCentre.CentreX(), 400, 3);
    EXPECT_NEAR(atCentre.CentreY(), 300, 6);

    // Half the screen's height spans 10 world units at distance 10: 30 pixels per world unit.
    near.GetTransform().Owner().Parent()->GetTransform().SetPosition({2, 1, 10});
    Box moved = BoxOf(Build(800, 600), TextureKind::FontAtlas);
    EXPECT_NEAR(moved.CentreX() - atCentre.CentreX(), 60, 2);
    EXPECT_NEAR(moved.CentreY() - atCentre.CentreY(), -30, 2);

    near.GetTransform().Owner().Parent()->GetTransform().SetPosition({0, 0, 20});
    Box far = BoxOf(Build(800, 600), TextureKind::FontAtlas);
    EXPECT_NEAR(far.Height(), atCentre.Height() * 0.5f, 2);

    near.GetTransform().Owner().Parent()->GetTransform().SetPosition({0, 0, -10});
    EXPECT_TRUE(Build(800, 600).vertices.empty()) << "behind the camera";
}

TEST_F(UiDrawListTest, AWorldCanvasScaledToNothingStaysAtItsPoint) {
    // A bubble pops in from scale 0.
    MakeMainCamera(800, 600);
    Text& label = MakeWorldLabel({0, 0, 10}, "12");
    AddImage(label.Owner());
    label.Owner().Parent()->GetTransform().SetLocalScale({0, 0, 0});
    for (const Vertex2D& v : Build(800, 600).vertices) {
        EXPECT_FLOAT_EQ(v.x, 400);
        EXPECT_FLOAT_EQ(v.y, 300);
    }
}

TEST_F(UiDrawListTest, WorldSpaceCanvasesDrawUnderTheScreenUi) {
    MakeMainCamera(800, 600);
    Canvas& hud = MakeCanvas("HUD", -5);
    AddImage(MakeRect("Panel", hud.Owner(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), {1, 0, 0, 1});
    Text& label = MakeWorldLabel({0, 0, 10}, "");
    AddImage(label.Owner(), {0, 1, 0, 1});
    Text& farther = MakeWorldLabel({0, 0, 30}, "");
    AddImage(farther.Owner(), {0, 0, 1, 1});
    DrawList2D list = Build(800, 600);
    ASSERT_EQ(list.vertices.size(), 12u);
    EXPECT_EQ(list.vertices[0].rgba, PackColor({0, 0, 1, 1})) << "far labels under near ones";
    EXPECT_EQ(list.vertices[4].rgba, PackColor({0, 1, 0, 1}));
    EXPECT_EQ(list.vertices[8].rgba, PackColor({1, 0, 0, 1}));
}

TEST_F(UiDrawListTest, FlyingParticlesAreSmallImagesAtTheirPositions) {
    Canvas& canvas = MakeCanvas("HUD");
    SceneObject& source = MakeRect("Source", canvas.Owner(), {0, 0}, {0, 0}, {100, 100}, {10, 10});
    SceneObject& target = MakeRect("Target", canvas.Owner(), {0, 0}, {0, 0}, {700, 500}, {10, 10});
    SceneObject& emitter = MakeRect("Burst", canvas.Owner(), {0, 0}, {0, 0}, {100, 100}, {20, 20});
    auto& burst = emitter.AddComponent<UIParticleBurst>();
    burst.sprite = "Icons/Icon_Money";
    burst.emitInterval = 0.05f;
    burst.Play(4, &source, &target);
    for (int i = 0; i < 6; ++i) app.Tick(0.02f);  // some particles out, none landed

    DrawList2D list = Build(800, 600);
    std::vector<Vec2> flying;
    for (const auto& p : burst.Particles())
        if (p.emitted && !p.landed) flying.push_back({p.position.x, 600 - p.position.y});
    ASSERT_FALSE(flying.empty());
    ASSERT_LT(flying.size(), 4u);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, TextureKind::Image);
    EXPECT_EQ(list.commands[0].imagePath, "Icons/Icon_Money");
    ASSERT_EQ(list.vertices.size(), 4 * flying.size()) << "one quad per particle in the air";
    for (size_t i = 0; i < flying.size(); ++i) {
        const Vertex2D* q = &list.vertices[4 * i];
        EXPECT_NEAR((q[0].x + q[2].x) * 0.5f, flying[i].x, 1e-3);
        EXPECT_NEAR((q[0].y + q[2].y) * 0.5f, flying[i].y, 1e-3);
        EXPECT_NEAR(q[2].x - q[0].x, 20, 1e-3) << "the size of the burst's rect";
    }
}
