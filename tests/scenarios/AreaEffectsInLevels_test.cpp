// The area effects as the shipped levels place them: the second restaurant's garden bed of tufts that
// give way under the player, and the first restaurant's pool, whose murk follows its slider.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/anim/Renderer.h"
#include "engine/anim/Visual.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/areaclean/GrassManager.h"
#include "game/areaclean/WaterRippleController.h"
#include "tests/support/HeadlessLevel.h"

namespace {

// Adds a script writer and a level check to HeadlessLevel, for tests that steer the game with a
// few timed calls.
class AreaEffectsInLevels : public HeadlessLevel {
protected:
    AreaEffectsInLevels() : HeadlessLevel("area-effects") {}

    // Writes the text to script.txt in the test's folder and returns the path for --input. The
    // temporary stream closes at the end of its statement, so the file is complete before the game
    // reads it. A second call replaces the first script.
    std::string Script(const char* text) {
        const std::filesystem::path path = dir_ / "script.txt";
        std::ofstream(path) << text;
        return path.string();
    }
    // Asks for both the loaded scene and a started level, since objects are looked up right after
    // this turns true.
    static bool InLevel(const char* scene) {
        return engine::Application::Current().Scenes().FindLoaded(scene) != nullptr && LevelStarted();
    }
};

TEST_F(AreaEffectsInLevels, TheGardenBedIsLaidClearOfThePlanterAndGivesWayUnderThePlayer) {
    // Each script line begins with its time: the stars call comes at 6 and the restaurant call at
    // 7, well within the 30 allowed for reaching LEVEL_2.
    auto runner = Start(60, {"--input", Script("0 call tutorial 0\n6 call stars 30\n7 call restaurant 2\n")});
    ASSERT_TRUE(RunUntil(*runner, 30, [] { return InLevel("LEVEL_2"); }));
    PlayerBot bot(*runner);
    bot.Wait(0.5);
    GrassManager* garden = engine::SceneObject::FindObjectOfType<GrassManager>();
    ASSERT_NE(garden, nullptr) << "the second restaurant has its garden bed";
    ASSERT_EQ(garden->Tufts().size(), static_cast<size_t>(garden->grassCount));
    const engine::Vec3 centre = garden->Owner().GetTransform().Position();
    auto* planter = engine::SceneObject::Find("Obstacles")->FindChild("Planter_2")->TryGetComponent<engine::Collider>();
    ASSERT_NE(planter, nullptr);
    for (const auto& tuft : garden->Tufts()) {
        const engine::Vec3 p = tuft->GetTransform().Position();
        // The bed is centred on its owner, so a tuft may lie at most half the size to either side:
        // with a width of 8, up to 4 from the centre.
        EXPECT_LE(std::abs(p.x - centre.x), garden->areaSize.x / 2);
        EXPECT_LE(std::abs(p.z - centre.z), garden->areaSize.z / 2);
        EXPECT_FALSE(planter->WorldBounds().Contains(p)) << "no tuft in the planter";
    }

    const size_t before = garden->Tufts().size();
    bool burst = false;
    // Checked on every step and remembered, because a burst may be gone again by the time the walk
    // ends. It must be set before the first WalkTo.
    bot.onStep = [&] { burst = burst || engine::SceneObject::Find("GrassCutEffect") != nullptr; };
    // The two targets share one x and lie 3.5 on either side of the centre in z, so the second
    // walk crosses the middle of the bed.
    ASSERT_TRUE(bot.WalkTo(centre.x - 0.5f, centre.z - 3.5f, 0.3f));
    ASSERT_TRUE(bot.WalkTo(centre.x - 0.5f, centre.z + 3.5f, 0.3f));
    EXPECT_LT(garden->Tufts().size(), before) << "the tufts under the player's path are gone";
    EXPECT_TRUE(burst) << "each leaves its burst";
    // Lets the player come to rest, so the position read next is also the one last handed to the
    // tufts; the vectors below are compared exactly.
    bot.Wait(0.1);
    const engine::Vec3 at = engine::SceneObject::FindObjectOfType<Player>()->Position();
    engine::MaterialPropertyBlock block;
    for (const auto& tuft : garden->Tufts()) {
        // Whatever is left must be outside the removal radius around the place where the player
        // stopped.
        EXPECT_GT(engine::Vec3::Distance(tuft->GetTransform().Position(), at), garden->removeRadius);
        // The grass material bends away from the player it is told of.
        tuft->GetComponent<engine::Renderer>().GetPropertyBlock(block);
        EXPECT_EQ(block.GetVector("_PlayerPos"), (engine::Vec4{at.x, at.y, at.z, 0}));
        EXPECT_EQ(block.GetFloat("_PushRadius"), garden->interactionRadius);
    }
}

TEST_F(AreaEffectsInLevels, ThePoolsWaterAndMurkFollowItsSlider) {
    auto runner = Start(5, {"--input", Script("0 call tutorial 0\n")});
    ASSERT_TRUE(RunUntil(*runner, 5, [] { return LevelStarted(); }));
    PlayerBot(*runner).Wait(0.2);
    auto* ripples = engine::SceneObject::FindObjectOfType<WaterRippleController>(true);
    ASSERT_NE(ripples, nullptr) << "the first restaurant's pool drives its water";
    ASSERT_TRUE(ripples->waterObject && ripples->dirtySurfaceObject);
    // The form and the murk use the slider held to 0..1, while _ColorRange is compared with the
    // raw value. A slider of 1.5 would give a _ColorRange of 1.5 but a t of 1.
    const float t = std::clamp(ripples->sliderValue, 0.0f, 1.0f);
    auto& water = ripples->waterObject->GetComponent<engine::Renderer>().GetMaterial();
    EXPECT_FLOAT_EQ(water.GetFloat("_ColorRange"), ripples->sliderValue);
    // Falls from 6 at t = 0 to 5.5 at t = 1.
    EXPECT_FLOAT_EQ(water.GetVector("_SmoothForm").z, 6 - 0.5f * t);
    auto& dirt = ripples->dirtySurfaceObject->GetComponent<engine::Renderer>().GetMaterial();
    // The tint's alpha grows with the slider up to 0.75: t = 0.4 gives 0.3.
    EXPECT_FLOAT_EQ(dirt.GetColor("_TintColor").a, 0.75f * t);
    // The window shows the murk: the dirt's own colour times the slider's share.
    auto& look = ripples->dirtySurfaceObject->GetComponent<engine::Visual>();
    // The two alphas multiply: an own alpha of 0.5 with t = 0.4 gives 0.5 * 0.3 = 0.15.
    EXPECT_FLOAT_EQ(look.EffectiveColor().a, look.color.a * 0.75f * t);
    EXPECT_EQ(ripples->RippleCount(), 0u) << "nobody is below the water line";
}

}  // namespace
