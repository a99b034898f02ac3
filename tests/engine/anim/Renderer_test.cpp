/*
 * Checks how a Renderer shares and copies materials. Renderers given one shared Material see the
 * same object until GetMaterial is called, which replaces it for that renderer with a private
 * copy. Property blocks are a separate layer of values that the material never sees. The tests
 * compare addresses as well as values, since a copy with equal values would otherwise pass for the
 * original.
 */
#include <gtest/gtest.h>

#include "engine/anim/Renderer.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

using namespace engine;

TEST(Renderer, GetMaterialClonesOnceAndLeavesTheSharedOneAlone) {
    Application app;
    auto water = std::make_shared<Material>("Water", "Pool/Water");
    water->SetFloat("_ColorRange", 0);
    water->SetVector("_SmoothForm", {1, 2, 6, 4});
    auto& a = SceneObject::Create("PoolA").AddComponent<Renderer>();
    auto& b = SceneObject::Create("PoolB").AddComponent<Renderer>();
    a.SetSharedMaterial(water);
    b.SetSharedMaterial(water);

    Material& own = a.GetMaterial();
    own.SetFloat("_ColorRange", 1.4f);
    // This is a local copy of the vector, so the changed z reaches the material only through the
    // SetVector call below.
    Vec4 smooth = own.GetVector("_SmoothForm");
    smooth.z = 5.5f;
    own.SetVector("_SmoothForm", smooth);

    EXPECT_EQ(&a.GetMaterial(), &own) << "cloned on first access only";
    EXPECT_EQ(own.Name(), "Water (Instance)");
    EXPECT_EQ(own.Shader(), "Pool/Water");
    EXPECT_EQ(a.SharedMaterial().get(), &own) << "the copy is now this renderer's material";
    EXPECT_EQ(water->GetFloat("_ColorRange"), 0);
    EXPECT_EQ(water->GetVector("_SmoothForm"), (Vec4{1, 2, 6, 4}));
    // The second renderer was given the same material and never asked for its own, so it must
    // still hold the original.
    EXPECT_EQ(b.SharedMaterial(), water);
    EXPECT_FALSE(b.HasOwnMaterial());

    // Holding the first copy keeps it alive. If it were freed, the next clone could land at the
    // same address and the comparison of pointers would fail by chance.
    std::shared_ptr<Material> firstCopy = a.SharedMaterial();
    a.SetSharedMaterial(water);
    EXPECT_FALSE(a.HasOwnMaterial()) << "a new shared material drops the copy";
    EXPECT_NE(&a.GetMaterial(), firstCopy.get());
    EXPECT_EQ(a.GetMaterial().GetFloat("_ColorRange"), 0) << "copied afresh from the shared one";
}

TEST(Renderer, PropertiesAndBlocks) {
    Application app;
    auto& r = SceneObject::Create("Grass").AddComponent<Renderer>();
    Material& m = r.GetMaterial();
    EXPECT_EQ(m.Name(), "Default-Material (Instance)") << "a renderer without material still gets one";
    EXPECT_EQ(m.GetMainColor(), Color::White());
    m.SetColor("_TintColor", {1, 1, 1, 0.75f});
    m.SetTexture("_EraseTex", "EraseMask");
    EXPECT_EQ(m.GetColor("_TintColor").a, 0.75f);
    EXPECT_EQ(m.GetTexture("_EraseTex"), "EraseMask");
    EXPECT_TRUE(m.HasProperty("_EraseTex"));
    // The name exists as a texture, but a lookup as a float finds nothing. The Try form returns
    // null where GetFloat throws.
    EXPECT_EQ(m.TryGetFloat("_EraseTex"), nullptr) << "kinds are kept apart";
    EXPECT_THROW(m.GetFloat("_PushRadius"), std::out_of_range);

    MaterialPropertyBlock block;
    // With no block set on the renderer, the read leaves the block empty.
    r.GetPropertyBlock(block);
    EXPECT_TRUE(block.Empty());
    block.SetVector("_PlayerPos", {1, 0, 2, 0});
    block.SetFloat("_PushRadius", 5);
    r.SetPropertyBlock(block);
    // Reading into a fresh block shows that the values come from the renderer and not from the
    // block that was filled above.
    MaterialPropertyBlock read;
    r.GetPropertyBlock(read);
    EXPECT_EQ(read.GetFloat("_PushRadius"), 5);
    EXPECT_FALSE(m.HasProperty("_PushRadius")) << "blocks leave the material alone";

    auto multi = std::vector<std::shared_ptr<Material>>{std::make_shared<Material>("A"), std::make_shared<Material>("B")};
    r.SetSharedMaterials(multi);
    // Each slot gets its own clone in the same order, while the vector still holds the originals,
    // whose names must not change.
    auto own = r.GetMaterials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[1]->Name(), "B (Instance)");
    EXPECT_EQ(multi[1]->Name(), "B");
}
