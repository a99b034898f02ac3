/*
 * Checks a curve's values directly, then plays a clip through the application's ticks to see it
 * move a child object and stop.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

TEST(AnimationClipTest, ACurveIsLinearBetweenKeysAndAOnceClipStopsOnItsLastFrame) {
    engine::Application app;
    app.Scenes().LoadEmptyScene("Clip");
    engine::SceneObject& root = engine::SceneObject::Create("Root");
    engine::SceneObject& child = engine::SceneObject::Create("Child", &root);
    auto& anim = root.AddComponent<engine::Animation>();
    // Moves 2 along x in the first second, then 4 along y in the next.
    engine::AnimationCurve move{"Child", engine::AnimationProperty::LocalPosition, {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {2, 4, 0}}}};
    anim.clips = {{"Slide", 2, engine::AnimationWrapMode::Once, {move}}};

    struct Case {
        float time;
        engine::Vec3 at;
    };
    // Times outside the keys hold the nearest end: -1 gives the first key and 9 the last. At 1.5,
    // halfway between y 0 and 4, y is 2.
    for (Case c : {Case{-1, {0, 0, 0}}, Case{0.5f, {1, 0, 0}}, Case{1.5f, {2, 2, 0}}, Case{9, {2, 4, 0}}}) {
        const engine::Vec3 v = move.Evaluate(c.time);
        EXPECT_FLOAT_EQ(v.x, c.at.x) << c.time;
        EXPECT_FLOAT_EQ(v.y, c.at.y) << c.time;
    }
    EXPECT_FALSE(anim.Play("Missing"));
    ASSERT_TRUE(anim.Play("Slide"));
    // 50 ticks of 0.02 make 1 s, the middle key; the tolerance absorbs the rounding of the summed
    // steps.
    for (int i = 0; i < 50; ++i) app.Tick(0.02f);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 2.0f, 1e-4f);
    // 60 more ticks bring the time to 2.2 s, past the clip's 2 s.
    for (int i = 0; i < 60; ++i) app.Tick(0.02f);
    EXPECT_FALSE(anim.IsPlaying("Slide"));
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().y, 4.0f) << "the last frame stays";
}
