/*
 * Checks that both singleton bases give way to a replacement while the old instance is still
 * waiting to be destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/ProjectSingleton.h"

namespace {

class Solo : public MonoSingleton<Solo> {};
class Found : public Project::Singleton<Found> {};

constexpr float kFrame = 1.0f / 60.0f;

}  // namespace

TEST(MonoSingleton, ReplacementMadeInTheFrameTheOldOneIsDestroyedTakesOver) {
    engine::Application app;
    Solo& first = engine::SceneObject::Create("First").AddComponent<Solo>();
    ASSERT_EQ(Solo::Instance(), &first);

    // Destroy only marks the object until the next Tick, so first still exists when second is
    // added. It must already count as gone, or second would be turned away as a copy.
    engine::SceneObject::Destroy(&first.Owner());
    Solo& second = engine::SceneObject::Create("Second").AddComponent<Solo>();
    app.Tick(kFrame);
    EXPECT_EQ(Solo::Instance(), &second);
    EXPECT_FALSE(second.Owner().IsDestroying());

    // A live instance still wins against a later copy.
    Solo& copy = engine::SceneObject::Create("Copy").AddComponent<Solo>();
    // The copy is marked while it is being added, before any frame has run.
    EXPECT_TRUE(copy.Owner().IsDestroying());
    app.Tick(kFrame);
    EXPECT_EQ(Solo::Instance(), &second);
}

TEST(ProjectSingleton, AskingAgainAfterTheInstanceIsDestroyedGivesALiveOne) {
    engine::Application app;
    Found& first = Found::Instance();
    engine::SceneObject::Destroy(&first.Owner());

    Found& again = Found::Instance();
    EXPECT_NE(&again, &first);
    // The old instance really goes here. Its teardown must not clear the entry that now belongs to
    // the replacement.
    app.Tick(kFrame);
    EXPECT_EQ(Found::TryInstance(), &again);
    EXPECT_EQ(&Found::Instance(), &again);
}
