/*
 * Runs the effects of the cleaning zones on small hand-made scenes: grass that is laid out and
 * removed near a walker, water ripples and dirt, a soft and a hard mask painter, and smoothed mesh
 * normals. The usual path is to create objects, add the component, fill in its fields, and call
 * Frames so that it starts and updates before its state is read. The painter tests share Board;
 * they also call DrawCircle directly to check exact pixels. The two mesh tests run no frames, as
 * their results are there at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/MeshFilter.h"
#include "engine/anim/Renderer.h"
#include "engine/core/Random.h"
#include "engine/log/Sinks.h"
#include "game/areaclean/Erase.h"
#include "game/areaclean/GrassManager.h"
#include "game/areaclean/SmoothNormals.h"
#include "game/areaclean/TextureEraser.h"
#include "game/areaclean/WaterRippleController.h"
#include "tests/game/areaclean/ZoneFixture.h"

namespace {

using AreaEffectsTest = ZoneTest;

TEST_F(AreaEffectsTest, ATuftExactlyAtTheRemoveRadiusGoesAndOneJustBeyondStays) {
    engine::SceneObject& o = engine::SceneObject::Create("Field");
    auto& field = o.AddComponent<GrassManager>();
    field.grassPrefabs = {"Prefabs/Zones/GrassTuft"};
    // With no tufts of its own the field holds just the two adopted below, so the final count is
    // about them alone.
    field.grassCount = 0;
    auto& walker = engine::SceneObject::Create("Walker");
    field.player.Reset(&walker);
    Frames(1);
    auto& near = engine::Resources::Current().Instantiate("Prefabs/Zones/GrassTuft");
    // The walker is never moved, so these two positions straddle the field's default remove
    // radius: 2 is removed, 2.01 is kept.
    near.GetTransform().SetPosition({2, 0, 0});
    auto& far = engine::Resources::Current().Instantiate("Prefabs/Zones/GrassTuft");
    far.GetTransform().SetPosition({2.01f, 0, 0});
    field.Adopt(near);
    field.Adopt(far);
    Frames(2);
    ASSERT_EQ(field.Tufts().size(), 1u);
    // The count alone would also pass if the wrong tuft had gone, so the survivor is checked by
    // identity.
    EXPECT_EQ(field.Tufts()[0].Get(), &far);
}

// Where decorative tufts stand is a look only: the field draws from the seed's look stream, so it
// leaves the game's draws where they were, and one seed lays the same field every time.
TEST_F(AreaEffectsTest, AFieldIsLaidFromTheLookStreamTheSameWayForOneSeed) {
    auto lay = [&](uint32_t seed) {
        engine::Random::Current().Seed(seed);
        // This copies the whole state of the generator. Comparing it after the field is laid would
        // reveal even a single draw from the game's stream.
        const std::mt19937 game = engine::Random::Engine();
        engine::SceneObject& o = engine::SceneObject::Create("Field");
        o.GetTransform().SetPosition({5, 0, 5});
        auto& field = o.AddComponent<GrassManager>();
        field.grassPrefabs = {"Prefabs/Zones/GrassTuft", "Prefabs/Zones/GrassTuftTall"};
        field.grassCount = 12;
        // The area is centred on the field's own position (5, 0, 5), so tufts may stand up to 2
        // away in x and 1 in z.
        field.areaSize = {4, 0, 2};
        Frames(1);
        EXPECT_TRUE(engine::Random::Engine() == game) << "the game's stream did not move";
        std::vector<std::pair<std::string, engine::Vec3>> laid;
        for (const auto& tuft : field.Tufts()) {
            const engine::Vec3 p = tuft->GetTransform().Position();
            EXPECT_LE(std::abs(p.x - 5), 2.0f);
            EXPECT_LE(std::abs(p.z - 5), 1.0f);
            EXPECT_EQ(tuft->Parent(), nullptr) << "tufts stand on their own";
            laid.emplace_back(tuft->Name(), p);
        }
        // The tufts have no parent to take them along, so they are destroyed one by one while the
        // field's list still names them; the frame after that clears the scene for the next call.
        for (const auto& tuft : field.Tufts()) engine::SceneObject::Destroy(tuft.Get());
        engine::SceneObject::Destroy(&o);
        Frames(1);
        return laid;
    };
    const auto first = lay(7);
    ASSERT_EQ(first.size(), 12u);
    // Names and positions must match exactly and in order. The second run comes after another
    // field has come and gone, so nothing may carry over from it.
    EXPECT_EQ(lay(7), first);
    EXPECT_NE(lay(8), first);
}

TEST_F(AreaEffectsTest, WaterDirtFollowsTheSliderAndEachControllerKeepsItsOwnRipples) {
    auto& water = engine::SceneObject::Create("Water");
    water.AddComponent<engine::Renderer>();
    auto& dirt = engine::SceneObject::Create("Dirt");
    dirt.AddComponent<engine::Renderer>();
    auto& swimmer = engine::SceneObject::Create("Swimmer");
    auto& other = engine::SceneObject::Create("Other");
    // Each call makes a separate controller with a single character, which lets the ripple counts
    // be told apart.
    auto make = [&](engine::SceneObject& who) -> WaterRippleController& {
        auto& c = engine::SceneObject::Create("Ripples").AddComponent<WaterRippleController>();
        c.rippleParticleSystemPrefab = "Prefabs/Zones/GrassCutEffect";
        c.characters.emplace_back(&who);
        return c;
    };
    WaterRippleController& a = make(swimmer);
    WaterRippleController& b = make(other);
    a.waterObject.Reset(&water);
    a.dirtySurfaceObject.Reset(&dirt);
    // This single value reaches both materials: the water gets it as it is in _ColorRange, and the
    // tint alpha of the dirt is checked along with it. Only controller a is given the two
    // surfaces.
    a.sliderValue = 1.4f;
    swimmer.GetTransform().SetPosition({0, -0.5f, 0});
    other.GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    // Two frames have run and there is still one ripple: a character in the water has one of its
    // own, not a new one per frame.
    EXPECT_EQ(a.RippleCount(), 1u);
    EXPECT_EQ(b.RippleCount(), 0u) << "a character at y = 0 is out of the water";
    auto& wm = water.GetComponent<engine::Renderer>().GetMaterial();
    EXPECT_FLOAT_EQ(wm.GetFloat("_ColorRange"), 1.4f);
    EXPECT_FLOAT_EQ(wm.GetVector("_SmoothForm").z, 5.5f);
    EXPECT_FLOAT_EQ(dirt.GetComponent<engine::Renderer>().GetMaterial().GetColor("_TintColor").a, 0.75f);

    // Going below y = 0 is all it takes for the second controller to start a ripple, within one
    // frame.
    other.GetTransform().SetPosition({0, -1, 0});
    Frames(1);
    EXPECT_EQ(b.RippleCount(), 1u);
    // Deactivating the object must also drop the ripples it made, not just stop new ones.
    a.Owner().SetActive(false);
    Frames(1);
    EXPECT_EQ(a.RippleCount(), 0u);
    EXPECT_EQ(b.RippleCount(), 1u) << "disabling one controller leaves the other's ripples";
}

// A painted board: a flat box collider with its mask of `size` pixels, and a pen above it.
struct Board {
    // The order of these members matters: `renderer` is a reference to a component added to
    // `object`, so `object` has to be initialised before it.
    engine::SceneObject& object = engine::SceneObject::Create("Board");
    engine::PaintLayer& mask;
    engine::Renderer& renderer;
    engine::SceneObject& pen = engine::SceneObject::Create("Pen");
    // The mask lives on an object of its own named "Mask", the name the soft painter's test later
    // finds in the material, while the renderer and collider sit on the board.
    explicit Board(int size)
        : mask(engine::SceneObject::Create("Mask").AddComponent<engine::PaintLayer>()),
          renderer(object.AddComponent<engine::Renderer>()) {
        auto& box = object.AddComponent<engine::BoxCollider>();
        // The box spans 5 units either way in x and z around the origin and is thin in y, so the
        // pen at y = 1 is clear of it and points at its middle.
        box.SetSize({10, 0.1f, 10});
        mask.Resize(size, size);
        pen.GetTransform().SetPosition({0, 1, 0});
    }
};

TEST_F(AreaEffectsTest, TheSoftPainterScalesItsBrushToTheMaskAndCountsEachPixelOnce) {
    Board board(256);
    auto& eraser = board.object.AddComponent<TextureEraser>();
    eraser.eraseRenderTexture.Reset(&board.mask);
    eraser.eraseMaterial.Reset(&board.renderer);
    // The painter takes its radii from the mask size when it starts, so the frame has to come
    // after the mask is assigned and before the radii are read.
    Frames(1);
    EXPECT_EQ(eraser.brushRadius, 5);
    EXPECT_EQ(eraser.blurRadius, 2) << "2.5 rounds to the even 2";
    EXPECT_EQ(board.renderer.GetMaterial().GetTexture("_EraseTex"), "Mask");

    eraser.DrawCircle(100, 100, 5, 0);
    const int once = eraser.TotalModifiedPixels();
    // The count is of whole-pixel offsets with x * x + y * y up to 25, so rim pixels such as (5,
    // 0) and (3, 4) belong to the 81.
    EXPECT_EQ(once, 81) << "the pixels within 5 of the centre";
    EXPECT_FLOAT_EQ(board.mask.ValueAt(100, 100), 0.f) << "the centre is erased in full";
    // The strength falls off in a straight line from the centre, f = 1 - distance / radius, here 1
    // - 3 / 5 = 0.4.
    EXPECT_FLOAT_EQ(board.mask.ValueAt(103, 100), 0.6f) << "three pixels out f = 0.4 takes 1 toward 0 by 0.4";
    const float edge = board.mask.ValueAt(105, 100);
    eraser.DrawCircle(100, 100, 5, 0);
    EXPECT_EQ(eraser.TotalModifiedPixels(), once) << "painting again counts no pixel twice";
    // The share is a percentage of the whole mask: 81 of 65536 pixels is about 0.12.
    EXPECT_FLOAT_EQ(eraser.ModifiedShare(), 81.f / (256 * 256) * 100);
    EXPECT_FLOAT_EQ(board.mask.ValueAt(105, 100), edge) << "the rim (f = 0) keeps its value";
    // Around the corner pixel only the quarter of the disc with both offsets at zero or above is
    // on the mask, 26 of the 81 pixels.
    eraser.DrawCircle(0, 0, 5, 0);
    EXPECT_LT(eraser.TotalModifiedPixels() - once, 81) << "pixels off the mask are skipped";
}

TEST_F(AreaEffectsTest, PaintersPaintOnlyWhenTheRayDownFromTheirTargetHitsTheirOwnColliderAndLogOnlyOnRequest) {
    auto log = std::make_shared<engine::MemorySink>();
    engine::Log::AddSink(log);
    Board board(64);
    auto& eraser = board.object.AddComponent<TextureEraser>();
    eraser.eraseRenderTexture.Reset(&board.mask);
    eraser.targetObject.Reset(&board.pen);
    Frames(1);
    // Taken after the first frame, so that anything logged while starting up is not held against
    // the frames that follow.
    const size_t quiet = log->Entries().size();
    Frames(3);
    EXPECT_GT(eraser.TotalModifiedPixels(), 0) << "the pen above the board paints under it";
    EXPECT_LT(board.mask.ValueAt(32, 32), 1.f) << "the board's middle is under the pen";
    EXPECT_EQ(log->Entries().size(), quiet) << "no per-frame log without the debug switch";
    eraser.debugLog = true;
    Frames(1);
    EXPECT_TRUE(log->Contains("被修改部分占比: "));

    const int painted = eraser.TotalModifiedPixels();
    // The cover lies at y = 0.5, between the pen and the board, and is wider than the board, so
    // the ray down meets it first wherever the pen stands over the board.
    engine::SceneObject& cover = engine::SceneObject::Create("Cover");
    cover.GetTransform().SetPosition({0, 0.5f, 0});
    cover.AddComponent<engine::BoxCollider>().SetSize({20, 0.1f, 20});
    // The pen must move for this to prove anything. Pixels are counted once, so painting the old
    // spot again would leave the total unchanged as well; 2 units is about 13 of the mask's 64
    // pixels.
    board.pen.GetTransform().SetPosition({2, 1, 0});
    Frames(2);
    EXPECT_EQ(eraser.TotalModifiedPixels(), painted) << "a ray stopped by another collider paints nothing";
    // The log is shared beyond this test, so the sink is taken out again.
    engine::Log::RemoveSink(log);
}

TEST_F(AreaEffectsTest, TheHardPainterSetsItsDiscToHalfAlphaWithoutBlending) {
    Board board(32);
    auto& eraser = board.object.AddComponent<Erase>();
    eraser.eraseRenderTexture.Reset(&board.mask);
    eraser.eraseMaterial.Reset(&board.renderer);
    Frames(1);
    // The size is read from the assigned mask during the first frame.
    EXPECT_EQ(eraser.textureSize, 32);
    eraser.DrawCircle(10, 10, 3, 0.5f);
    eraser.DrawCircle(10, 10, 3, 0.5f);
    // Blending 0.5 over 0.5 would have gone down to 0.25.
    EXPECT_FLOAT_EQ(board.mask.ValueAt(10, 10), 0.5f) << "no blending: painting twice leaves half alpha";
    EXPECT_FLOAT_EQ(board.mask.ValueAt(13, 10), 0.5f);
    // For radius 3, column 2 reaches ceil(sqrt(5 * 1)) = 3 rows, so (12, 12) is painted. Column 3
    // reaches 0 rows, so it has (13, 10) but not (13, 12), and column 4 lies outside.
    EXPECT_FLOAT_EQ(board.mask.ValueAt(12, 12), 0.5f) << "the disc reaches ceil(sqrt((r + i)(r - i))) rows up";
    EXPECT_FLOAT_EQ(board.mask.ValueAt(14, 10), 1.f);
    EXPECT_FLOAT_EQ(board.mask.ValueAt(13, 12), 1.f);
    eraser.DrawCircle(0, 0, 3, 0.5f);
    EXPECT_FLOAT_EQ(board.mask.ValueAt(0, 0), 0.5f) << "a disc over the edge paints what lies inside";
}

// A cube's 24 face vertices meet in threes at its 8 corners: each corner takes the mean of its three
// face normals, the diagonal. The shared primitive stays faceted for everyone else.
TEST_F(AreaEffectsTest, SmoothNormalsGiveACubesCornersTheirDiagonalOnACopyOfTheSharedMesh) {
    engine::SceneObject& stone = engine::SceneObject::Create("Stone");
    auto& filter = stone.AddComponent<engine::MeshFilter>();
    const auto primitive = engine::Mesh::Primitive(engine::VisualMesh::Box);
    // The mesh has to be in place before SmoothNormals is added, because the copy is expected
    // straight after that, with no frame in between.
    filter.sharedMesh = primitive;
    stone.AddComponent<SmoothNormals>();
    ASSERT_NE(filter.sharedMesh, primitive) << "the object draws its own copy";
    EXPECT_NE(filter.sharedMesh->Id(), primitive->Id());
    EXPECT_EQ(primitive->normals[0], (engine::Vec3{0, 0, -1})) << "the shared cube keeps its flat faces";

    const engine::Mesh& mesh = *filter.sharedMesh;
    ASSERT_EQ(mesh.vertices.size(), 24u);
    ASSERT_EQ(mesh.tangents.size(), 24u);
    // Three perpendicular unit normals add up to a vector of length sqrt(3), so each component of
    // the normalised mean is 1 / sqrt(3) in size.
    const float d = 1 / std::sqrt(3.0f);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const engine::Vec3 p = mesh.vertices[i], n = mesh.normals[i];
        // The cube is centred on the origin, so the signs of a vertex's position tell which corner
        // it is and which way the diagonal points.
        EXPECT_NEAR(n.x, p.x > 0 ? d : -d, 1e-6f) << i;
        EXPECT_NEAR(n.y, p.y > 0 ? d : -d, 1e-6f) << i;
        EXPECT_NEAR(n.z, p.z > 0 ? d : -d, 1e-6f) << i;
        // The smoothed normal is written to the tangents too, with w set to 1.
        EXPECT_EQ(mesh.tangents[i], (engine::Vec4{n.x, n.y, n.z, 1})) << i;
    }
}

TEST_F(AreaEffectsTest, OnlyExactlyEqualPositionsShareANormalAndOpposedNormalsCancelToZero) {
    engine::Mesh mesh;
    // Three pairs: equal but for the sign of zero, apart by 0.00001, and equal with opposite
    // normals.
    mesh.vertices = {{0, 0, 0}, {-0.0f, 0, 0}, {1, 0, 0}, {1.00001f, 0, 0}, {2, 0, 0}, {2, 0, 0}};
    mesh.normals = {{0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    const uint64_t revision = mesh.Revision();
    SmoothNormals::Average(mesh);
    // The mean of (0, 1, 0) and (1, 0, 0) is (0.5, 0.5, 0), which normalises to 1 / sqrt(2) on
    // both axes.
    const float h = 1 / std::sqrt(2.0f);
    EXPECT_EQ(mesh.normals[0], mesh.normals[1]) << "-0 and 0 are the same position";
    EXPECT_NEAR(mesh.normals[0].x, h, 1e-6f);
    EXPECT_NEAR(mesh.normals[0].y, h, 1e-6f);
    EXPECT_EQ(mesh.normals[2], (engine::Vec3{0, 1, 0})) << "a hair apart keeps its own";
    EXPECT_EQ(mesh.normals[3], (engine::Vec3{1, 0, 0}));
    EXPECT_EQ(mesh.normals[4], (engine::Vec3{})) << "a mean too short to normalise is zero";
    // A zero normal still gives a tangent with w = 1.
    EXPECT_EQ(mesh.tangents[4], (engine::Vec4{0, 0, 0, 1}));
    EXPECT_GT(mesh.Revision(), revision) << "the window uploads the new normals";
}

}  // namespace
