// The small props around the stations in a world with real trigger volumes: the shipped trash can's
// lid, and a pop-up page.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "game/stations/ITrashTaker.h"
#include "game/stations/TrashCanAnim.h"
#include "game/stations/UIPopupOpener.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

// Adds nothing but the interface, so a walker with it and one without differ in just what the lid
// looks for.
struct Taker : engine::Component, EatInSystem::ITrashTaker {};

// An angle in -180..180 degrees.
float Signed(float degrees) { return std::fmod(degrees + 540.0f, 360.0f) - 180.0f; }

class ScenePropsTest : public StationsTest {
protected:
    // The walker is moved to z = -20 before it gets its collider, so its box never sits at the
    // origin, where the props stand, until a test places it there.
    engine::SceneObject& Walker(const char* name, const char* tag, bool taker) {
        engine::SceneObject& o = engine::SceneObject::Create(name);
        o.SetTag(tag);
        o.GetTransform().SetPosition({0, 0, -20});
        o.AddComponent<engine::BoxCollider>().SetSize({0.5f, 1, 0.5f});
        if (taker) o.AddComponent<Taker>();
        return o;
    }
    // Jumps without walking. Entering or leaving a trigger shows only once frames have run, so
    // each call is followed by Frames.
    static void Place(engine::SceneObject& o, engine::Vec3 p) { o.GetTransform().SetPosition(p); }
};

TEST_F(ScenePropsTest, TheTrashCansLidOpensForTrashTakersAndClosesWhenOneLeaves) {
    engine::SceneObject& can = Managers::Resource().Create("Stations/TrashCan");
    can.GetTransform().SetPosition({0, 0, 0});
    engine::SceneObject* lidTrigger = can.FindChild("LidTrigger");
    // The component lookup below dereferences this child, so a missing one has to end the test
    // here.
    ASSERT_NE(lidTrigger, nullptr);
    const TrashCanAnim& anim = lidTrigger->GetComponent<TrashCanAnim>();
    const engine::Transform& lid = can.FindChild("Lid")->GetTransform();
    Frames(2, 0.02f);

    engine::SceneObject& customer = Walker("Customer", "Untagged", false);
    engine::SceneObject& player = Walker("Player", "Player", true);
    engine::SceneObject& cleaner = Walker("Cleaner", "Staff", true);

    // The customer stays at this spot to the end, so the later closings also show that its
    // presence does not hold the lid open.
    Place(customer, {1, 0, 0});
    Frames(10, 0.02f);
    EXPECT_FALSE(anim.open) << "a customer does not open it";

    Place(player, {1, 0, 0});
    Frames(25, 0.02f);
    EXPECT_TRUE(anim.open);
    EXPECT_NEAR(Signed(lid.LocalEulerAngles().x), 75, 1) << "the lid swung up on its hinge";

    Place(cleaner, {-1, 0, 0});
    Frames(5, 0.02f);
    engine::Animator& animator = can.FindChild("Lid")->GetComponent<engine::Animator>();
    // Recording starts after the cleaner's entry has settled, so the list holds only the calls
    // that follow the player's exit.
    animator.SetRecordingCalls(true);
    Place(player, {0, 0, -20});
    Frames(25, 0.02f);
    // One taker leaving closes the lid though the cleaner is still inside; he opens it again.
    ASSERT_EQ(animator.Calls().size(), 2u);
    // A close (0) and then an open (1). Checking only the final open state would miss the brief
    // closing.
    EXPECT_EQ(animator.Calls()[0].value, 0);
    EXPECT_EQ(animator.Calls()[1].value, 1);
    EXPECT_TRUE(anim.open);
    Place(cleaner, {0, 0, -20});
    Frames(25, 0.02f);
    EXPECT_FALSE(anim.open);
    // Signed keeps a lid that rests slightly below zero within the tolerance: 359.5 becomes
    // fmod(899.5, 360) - 180 = -0.5, while the raw angle would look a full turn away.
    EXPECT_NEAR(Signed(lid.LocalEulerAngles().x), 0, 1);
}

class PopupPageTest : public ScenePropsTest {
protected:
    // The page is assigned before the first frame, so the opener already has it when it starts.
    // The trigger reaches 2 units from its centre along x and z, which leaves waiting walkers well
    // outside.
    void SetUp() override {
        ScenePropsTest::SetUp();
        engine::SceneObject& board = engine::SceneObject::Create("Board");
        auto& volume = board.AddComponent<engine::BoxCollider>();
        volume.SetSize({4, 2, 4});
        volume.SetTrigger(true);
        page = &engine::SceneObject::Create("Page", &board);
        page->GetTransform().SetLocalScale({0, 0, 0});  // authored at 0: pops to full size
        opener = &board.AddComponent<UIPopupOpener>();
        opener->uiPage.Reset(page);
        Frames(1, 0.02f);
    }
    // Reads x alone as the measure of the page's size.
    float Scale() const { return page->GetTransform().LocalScale().x; }
    engine::SceneObject* page = nullptr;
    UIPopupOpener* opener = nullptr;
};

TEST_F(PopupPageTest, ThePagePopsUpForThePlayerAloneAndShrinksAwayWhenHeLeaves) {
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_EQ(Scale(), 0);
    engine::SceneObject& customer = Walker("Customer", "Untagged", false);
    Place(customer, {0, 0, 0});
    // 20 frames of 0.02 s make 0.4 s, the same span that brings the page to full size for the
    // player below, so a page opening for the customer would have shown by now.
    Frames(20, 0.02f);
    EXPECT_FALSE(page->ActiveSelf());

    engine::SceneObject& player = Walker("Player", "Player", true);
    Place(player, {0, 0, 0});
    Frames(20, 0.02f);
    EXPECT_TRUE(page->ActiveSelf());
    EXPECT_NEAR(Scale(), 1, 1e-3);

    Place(player, {0, 0, -20});
    Frames(20, 0.02f);
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_NEAR(Scale(), 0, 1e-3);
}

TEST_F(PopupPageTest, LeavingDuringThePopInShrinksFromWhereItIs) {
    engine::SceneObject& player = Walker("Player", "Player", true);
    Place(player, {0, 0, 0});
    Frames(3, 0.02f);
    const float midway = Scale();
    // Both bounds matter: if the page were already at full size here, the limit below could not
    // tell a jump from a smooth turn.
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    Place(player, {0, 0, -20});
    Frames(2, 0.02f);
    // The limit is relative to the size reached: from 0.5 the page may read up to 0.6, but not 1.
    EXPECT_LT(Scale(), 1.2f * midway) << "no jump to full size first";
    Frames(20, 0.02f);
    EXPECT_FALSE(page->ActiveSelf());
}

TEST_F(PopupPageTest, SwitchingTheOpenerOffShrinksThePage) {
    engine::SceneObject& player = Walker("Player", "Player", true);
    Place(player, {0, 0, 0});
    Frames(20, 0.02f);
    // The player is still inside, so no exit takes place; switching off must start the shrinking
    // itself, and the page must finish it while the opener is disabled.
    opener->SetEnabled(false);
    Frames(20, 0.02f);
    EXPECT_FALSE(page->ActiveSelf());
}

}  // namespace
