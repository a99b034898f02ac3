#include <gtest/gtest.h>

#include "engine/anim/Material.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/PaintLayer.h"
#include "engine/anim/Renderer.h"
#include "engine/anim/Visual.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SceneDrawListBuilder.h"

using namespace engine;
using namespace engine::render;

namespace {

constexpr int kWidth = 400, kHeight = 800;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class SceneDrawListTest : public ::testing::Test {
protected:
    Camera& MakeCamera(bool orthographic) {
        SceneObject& o = SceneObject::Create("Main Camera");
        o.SetTag("MainCamera");
        o.GetTransform().SetPosition({2, 14, -9});
        o.GetTransform().SetEulerAngles({48, -15, 0});
        Camera& c = o.AddComponent<Camera>();
        c.orthographic = orthographic;
        c.orthographicSize = 7;
        c.fieldOfView = 35;
        c.pixelWidth = kWidth;
        c.pixelHeight = kHeight;
        return c;
    }
    Visual& MakeVisual(const std::string& name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.GetTransform().SetPosition(position);
        return o.AddComponent<Visual>();
    }
    SceneDrawList Build() {
        SceneDrawList list;
        SceneDrawListBuilder().Build(kWidth, kHeight, list);
        return list;
    }
    // Where the drawn point lands, in viewport coordinates (0..1 from the bottom left) and depth.
    static Vec3 Viewport(const SceneDrawList& list, const MeshDraw& mesh, Vec3 meshPoint) {
        Vec3 ndc = (list.projection * list.view).Project(mesh.model.TransformPoint(meshPoint));
        return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, ndc.z};
    }

    Application app_;
};

}  // namespace

// The drawn mesh's centre and corner land where the camera's own projection puts the object's
// points, through a rotated, scaled parent and the visual's offset, rotation and size.
TEST_F(SceneDrawListTest, MeshesLandWhereTheMainCameraProjectsThem) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        Application app;
        Camera& camera = MakeCamera(orthographic);
        SceneObject& parent = SceneObject::Create("parent");
        parent.GetTransform().SetPosition({1, 0, 3});
        parent.GetTransform().SetEulerAngles({0, 30, 0});
        parent.GetTransform().SetLocalScale({2, 1, 2});
        Visual& box = MakeVisual("box", {0, 0, 0}, &parent);
        box.GetTransform().SetLocalPosition({1, 0.5f, -1});
        box.offset = {0, 0.5f, 0};
        box.rotation = {0, 45, 0};
        box.size = {1, 0.4f, 2};

        SceneDrawList list = Build();
        ASSERT_TRUE(list.hasCamera);
        ASSERT_EQ(list.meshes.size(), 1u);
        const Transform& t = box.GetTransform();
        Vec3 centre = t.TransformPoint(box.offset);
        Vec3 corner = t.TransformPoint(box.offset + Quat::Euler(box.rotation) * Vec3{0.5f, 0.2f, 1.0f});
        for (auto [meshPoint, world] : {std::pair{Vec3{0, 0, 0}, centre}, std::pair{Vec3{0.5f, 0.5f, 0.5f}, corner}}) {
            Vec3 expected = camera.WorldToViewportPoint(world);
            Vec3 drawn = Viewport(list, list.meshes[0], meshPoint);
            EXPECT_NEAR(drawn.x, expected.x, 1e-3f);
            EXPECT_NEAR(drawn.y, expected.y, 1e-3f);
            EXPECT_GT(drawn.z, -1);
            EXPECT_LT(drawn.z, 1) << "inside the clip range";
        }
    }
}

TEST_F(SceneDrawListTest, OnlyEnabledVisualsOnActiveObjectsAreDrawn) {
    MakeCamera(false);
    MakeVisual("shown", {0, 0, 0}).color = {1, 0, 0, 1};
    MakeVisual("inactive", {1, 0, 0}).Owner().SetActive(false);
    MakeVisual("disabled", {2, 0, 0}).SetEnabled(false);
    SceneObject& lock = SceneObject::Create("lock");
    MakeVisual("hidden by its parent", {3, 0, 0}, &lock);
    lock.SetActive(false);

    SceneDrawList list = Build();
    ASSERT_EQ(list.meshes.size(), 1u);
    EXPECT_EQ(list.meshes[0].color, (Color{1, 0, 0, 1}));

    lock.SetActive(true);
    EXPECT_EQ(Build().meshes.size(), 2u) << "shown again once the lock's object is active";
}

TEST_F(SceneDrawListTest, WithoutAMainCameraNothingIsDrawn) {
    MakeVisual("box", {0, 0, 0});
    SceneDrawList list = Build();
    EXPECT_FALSE(list.hasCamera);
    EXPECT_TRUE(list.meshes.empty());
}

TEST_F(SceneDrawListTest, TheMaterialsColourWinsOverTheVisualsOwn) {
    MakeCamera(false);
    Visual& tinted = MakeVisual("tinted", {0, 0, 0});
    tinted.color = {1, 1, 1, 1};
    auto material = std::make_shared<Material>("wood");
    material->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
    tinted.Owner().AddComponent<Renderer>().SetSharedMaterial(material);

    EXPECT_EQ(Build().meshes[0].color, (Color{0.2f, 0.4f, 0.6f, 1}));
    tinted.GetComponent<Renderer>().GetMaterial().SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(Build().meshes[0].color, (Color{0, 1, 0, 1})) << "a tint in code changes the look";
}

TEST_F(SceneDrawListTest, ABillboardQuadFacesTheCameraWhateverItsObjectsTurn) {
    Camera& camera = MakeCamera(false);
    Visual& bubble = MakeVisual("bubble", {3, 2, 1});
    bubble.Owner().GetTransform().SetEulerAngles({0, 120, 0});
    bubble.mesh = VisualMesh::Quad;
    bubble.billboard = true;
    bubble.offset = {0, 1, 0};
    bubble.size = {0.8f, 0.8f, 1};

    SceneDrawList list = Build();
    ASSERT_EQ(list.meshes.size(), 1u);
    const Mat4& model = list.meshes[0].model;
    Vec3 face = model.TransformDirection({0, 0, -1}).Normalized();
    EXPECT_NEAR(Vec3::Dot(face, camera.GetTransform().Forward()), -1, 1e-4f) << "the face looks back at the camera";
    ExpectNear(model.TransformPoint({0, 0, 0}), bubble.GetTransform().TransformPoint(bubble.offset));
    EXPECT_NEAR(model.TransformDirection({1, 0, 0}).Length(), 0.8f, 1e-4f);
}

// The mask goes to the GL side with the layer's grid and revision, and maps the mesh's top face onto
// the layer's rectangle the way the layer maps world points.
TEST_F(SceneDrawListTest, APaintLayerIsPassedAsTheMeshsMask) {
    MakeCamera(false);
    Visual& table = MakeVisual("table", {4, 0, 2});
    table.size = {2, 0.2f, 1};
    table.offset = {0, 0.8f, 0};
    table.erasedColor = {0.9f, 0.9f, 0.9f, 1};
    PaintLayer& dirt = table.Owner().AddComponent<PaintLayer>();
    dirt.Resize(8, 4);
    dirt.SetRect({0, 0.9f, 0}, {2, 1});

    SceneDrawList list = Build();
    ASSERT_EQ(list.masks.size(), 1u);
    const PaintMaskDraw& mask = list.masks[0];
    EXPECT_EQ(mask.width, 8);
    EXPECT_EQ(mask.height, 4);
    EXPECT_EQ(mask.values, &dirt.Values());
    EXPECT_EQ(mask.erasedColor, table.erasedColor);
    const MeshDraw& mesh = list.meshes[0];
    ASSERT_EQ(mesh.mask, 0);
    for (Vec3 topPoint : {Vec3{-0.5f, 0.5f, -0.5f}, Vec3{0.5f, 0.5f, 0.5f}, Vec3{0.25f, 0.5f, 0}}) {
        Vec3 world = mesh.model.TransformPoint(topPoint);
        Vec2 expected = dirt.WorldToUv(world);
        Vec3 uv = mesh.maskFromMesh.TransformPoint(topPoint);
        EXPECT_NEAR(uv.x, expected.x, 1e-4f);
        EXPECT_NEAR(uv.y, expected.y, 1e-4f);
    }

    uint64_t before = mask.revision;
    dirt.EraseCircle({0.5f, 0.5f}, 1);
    EXPECT_GT(Build().masks[0].revision, before) << "a wipe asks for a new upload";
}

// A mesh filter's own mesh is drawn in place of the visual's primitive, placed and coloured by the visual.
TEST_F(SceneDrawListTest, AMeshFiltersMeshIsDrawnInPlaceOfThePrimitive) {
    MakeCamera(true);
    Visual& stone = MakeVisual("stone", {1, 0, 1});
    stone.mesh = VisualMesh::Capsule;
    stone.size = {2, 1, 2};
    auto mesh = std::make_shared<Mesh>(*Mesh::Primitive(VisualMesh::Box));
    stone.Owner().AddComponent<MeshFilter>().sharedMesh = mesh;
    Visual& plain = MakeVisual("plain", {0, 0, 0});

    SceneDrawList list = Build();
    ASSERT_EQ(list.meshes.size(), 2u) << "a capsule with a mesh of its own is one mesh";
    EXPECT_EQ(list.meshes[0].objectMesh, mesh);
    ExpectNear(list.meshes[0].model.TransformPoint({0.5f, 0.5f, 0.5f}), {2, 0.5f, 2});
    EXPECT_EQ(list.meshes[1].objectMesh, nullptr);
    EXPECT_EQ(list.meshes[1].mesh, plain.mesh);
}

// A capsule is a cylinder between two spheres so its caps stay round at any height; shadows are
// collected under the visuals that ask for one.
TEST_F(SceneDrawListTest, CapsulesKeepRoundCapsAndShadowsSitUnderTheirObject) {
    MakeCamera(false);
    Visual& body = MakeVisual("customer", {1, 0, 5});
    body.mesh = VisualMesh::Capsule;
    body.size = {0.6f, 1.8f, 0.6f};
    body.offset = {0, 0.9f, 0};
    body.shadow = true;
    MakeVisual("crate", {0, 0, 0});

    SceneDrawList list = Build();
    ASSERT_EQ(list.meshes.size(), 4u);
    EXPECT_EQ(list.meshes[0].mesh, VisualMesh::Cylinder);
    for (int cap : {1, 2}) {
        const Mat4& m = list.meshes[cap].model;
        EXPECT_EQ(list.meshes[cap].mesh, VisualMesh::Sphere);
        EXPECT_NEAR(m.TransformDirection({0, 1, 0}).Length(), 0.6f, 1e-4f) << "as tall as it is wide";
    }
    EXPECT_NEAR(list.meshes[2].model.TransformPoint({0, 0.5f, 0}).y, 1.8f, 1e-4f) << "the top cap ends at the height";
    EXPECT_NEAR(list.meshes[1].model.TransformPoint({0, -0.5f, 0}).y, 0, 1e-4f);
    ASSERT_EQ(list.shadows.size(), 1u);
    EXPECT_NEAR(list.shadows[0].center.x, 1, 1e-5f);
    EXPECT_NEAR(list.shadows[0].center.z, 5, 1e-5f);
    EXPECT_GT(list.shadows[0].radius, 0.3f);
}
