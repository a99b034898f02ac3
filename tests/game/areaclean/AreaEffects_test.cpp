#include <gtest/gtest.h>

#include "engine/anim/Renderer.h"
#include "game/areaclean/GrassManager.h"
#include "game/areaclean/WaterRippleController.h"
#include "tests/game/areaclean/ZoneFixture.h"

namespace {

using AreaEffectsTest = ZoneTest;

TEST_F(AreaEffectsTest, ATuftExactlyAtTheRemoveRadiusGoesAndOneJustBeyondStays) {
    engine::SceneObject& o = engine::SceneObject::Create("Field");
    auto& field = o.AddComponent<GrassManager>();
    field.grassPrefabs = {"Prefabs/Zones/GrassTuft"};
    field.grassCount = 0;
    auto& walker = engine::SceneObject::Create("Walker");
    field.player.Reset(&walker);
    Frames(1);
    auto& near = engine::Resources::Current().Instantiate("Prefabs/Zones/GrassTuft");
    near.GetTransform().SetPosition({2, 0, 0});
    auto& far = engine::Resources::Current().Instantiate("Prefabs/Zones/GrassTuft");
    far.GetTransform().SetPosition({2.01f, 0, 0});
    field.Adopt(near);
    field.Adopt(far);
    Frames(2);
    ASSERT_EQ(field.Tufts().size(), 1u);
    EXPECT_EQ(field.Tufts()[0].Get(), &far);
}

TEST_F(AreaEffectsTest, WaterDirtFollowsTheSliderAndEachControllerKeepsItsOwnRipples) {
    auto& water = engine::SceneObject::Create("Water");
    water.AddComponent<engine::Renderer>();
    auto& dirt = engine::SceneObject::Create("Dirt");
    dirt.AddComponent<engine::Renderer>();
    auto& swimmer = engine::SceneObject::Create("Swimmer");
    auto& other = engine::SceneObject::Create("Other");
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
    a.sliderValue = 1.4f;
    swimmer.GetTransform().SetPosition({0, -0.5f, 0});
    other.GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_EQ(a.RippleCount(), 1u);
    EXPECT_EQ(b.RippleCount(), 0u) << "a character at y = 0 is out of the water";
    auto& wm = water.GetComponent<engine::Renderer>().GetMaterial();
    EXPECT_FLOAT_EQ(wm.GetFloat("_ColorRange"), 1.4f);
    EXPECT_FLOAT_EQ(wm.GetVector("_SmoothForm").z, 5.5f);
    EXPECT_FLOAT_EQ(dirt.GetComponent<engine::Renderer>().GetMaterial().GetColor("_TintColor").a, 0.75f);

    other.GetTransform().SetPosition({0, -1, 0});
    Frames(1);
    EXPECT_EQ(b.RippleCount(), 1u);
    a.Owner().SetActive(false);
    Frames(1);
    EXPECT_EQ(a.RippleCount(), 0u);
    EXPECT_EQ(b.RippleCount(), 1u) << "disabling one controller leaves the other's ripples";
}

}  // namespace
