// The hotel's sliding entrance in a world with real trigger volumes: guests on the "Customer" layer
// walking in and out of its volume.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/framework/GameLayers.h"
#include "game/stations/HotelAutoDoor.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

// Puts a door with two leaves at the origin and moves guests by setting their position. The world
// then reports them entering or leaving the trigger volume as frames run, and the tests read the
// guest count and the local x of each leaf.
class HotelAutoDoorTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        engine::SceneObject& object = engine::SceneObject::Create("Door");
        // The volume is 4 deep, so it reaches from z = -2 to 2 around the door.
        object.AddComponent<engine::BoxCollider>().SetSize({4, 2, 4});
        object.GetComponent<engine::BoxCollider>().SetTrigger(true);
        left = &engine::SceneObject::Create("Left", &object);
        right = &engine::SceneObject::Create("Right", &object);
        left->GetTransform().SetLocalPosition({-0.75f, 0, 0});
        right->GetTransform().SetLocalPosition({0.75f, 0, 0});
        door = &object.AddComponent<HotelAutoDoor>();
        door->leftDoor.Reset(left);
        door->rightDoor.Reset(right);
        // One frame runs with the leaves at their closed places, x = -0.75 and 0.75, before a
        // guest arrives.
        Frames(1, 0.02f);
    }
    engine::SceneObject& Walker(const char* name, int layer) {
        engine::SceneObject& o = engine::SceneObject::Create(name);
        o.SetLayer(layer);
        // z = -10 is well outside the volume, so a new walker is not counted until a test places
        // it inside.
        o.GetTransform().SetPosition({0, 0, -10});
        o.AddComponent<engine::BoxCollider>().SetSize({0.5f, 1, 0.5f});
        return o;
    }
    static void Place(engine::SceneObject& o, float z) { o.GetTransform().SetPosition({0, 0, z}); }
    float LeftX() const { return left->GetTransform().LocalPosition().x; }
    float RightX() const { return right->GetTransform().LocalPosition().x; }

    engine::SceneObject *left = nullptr, *right = nullptr;
    HotelAutoDoor* door = nullptr;
};

TEST_F(HotelAutoDoorTest, TwoGuestsOpenItOnceAndItClosesWhenTheSecondHasLeft) {
    engine::SceneObject& first = Walker("Guest1", GameLayers::kCustomer);
    engine::SceneObject& second = Walker("Guest2", GameLayers::kCustomer);
    Place(first, 0);
    // 40 frames are 0.8 s, enough for each leaf to slide its full 1.5 units, from 0.75 to 2.25.
    Frames(40, 0.02f);
    EXPECT_NEAR(LeftX(), -2.25f, 1e-3);
    EXPECT_NEAR(RightX(), 2.25f, 1e-3);
    // Both moves come before the next frame, so one guest arrives as the other leaves and the
    // count must end at 1.
    Place(second, 0.5f);
    Place(first, -10);
    Frames(40, 0.02f);
    EXPECT_EQ(door->customerCount, 1);
    EXPECT_NEAR(LeftX(), -2.25f, 1e-3) << "still open for the second guest";
    Place(second, -10);
    Frames(40, 0.02f);
    EXPECT_EQ(door->customerCount, 0);
    EXPECT_NEAR(LeftX(), -0.75f, 1e-3);
    EXPECT_NEAR(RightX(), 0.75f, 1e-3);
}

TEST_F(HotelAutoDoorTest, ThePlayerDoesNotOpenIt) {
    // This walker enters the same volume but on the default layer, so its presence must not count.
    engine::SceneObject& player = Walker("Player", GameLayers::kDefault);
    player.SetTag("Player");
    Place(player, 0);
    Frames(40, 0.02f);
    EXPECT_EQ(door->customerCount, 0);
    EXPECT_NEAR(LeftX(), -0.75f, 1e-3);
}

}  // namespace
