/*
 * Puts the player in a grass zone and follows the dialog that offers to clear it at once for a
 * video. The fixture brings up the dialog manager before the zone starts, since the zone opens its
 * offer through it. About a second of standing inside opens the panel, and its GetReward clears
 * the zone, raises the reward event and closes the panel. The tests read the results from the
 * zone, the event counter and the fixture's list of cleaned areas.
 */
#include <gtest/gtest.h>

#include "engine/data/Resources.h"
#include "engine/task/Routines.h"
#include "game/framework/UIManager.h"
#include "game/liveops/RvItem_ClearGrassAreaNow.h"
#include "game/ui/RVItemPanel.h"
#include "tests/game/areaclean/ZoneFixture.h"

namespace {

// A grass zone that offers its instant clear, the dialog manager on "UIRoot", and a counter of
// "Task_OnPlayerGetRvProps".
class InstantClearOfferTest : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        auto& root = engine::Resources::Current().Instantiate("UI/UIRoot");
        ui = &root.GetComponent<UIManager>();
        engine::StartRoutine(ui->Init());
        zone = &MakeZone<GrassArea, GrassAreaObjGenerator>("Grass", Area::Area1, 0, 0, 10, 40);
        // Set before Initialize and StartArea, so the zone already knows that it has an offer to
        // make when it starts.
        zone->needPopCleanRv = true;
        Frames(1);
        zone->Initialize();
        zone->StartArea();
        EventCenter::AddListener<RVItemBase::RVItemType>(
            "Task_OnPlayerGetRvProps", EventListenerId::Key(this),
            std::function<void(RVItemBase::RVItemType)>([this](RVItemBase::RVItemType) { ++videoRewards; }));
    }
    void TearDown() override {
        // The callback holds this fixture, and each test gets a new one, so it must be gone before
        // the object is destroyed.
        EventCenter::RemoveListener<RVItemBase::RVItemType>("Task_OnPlayerGetRvProps", EventListenerId::Key(this));
        ZoneTest::TearDown();
    }
    // Null until the panel has been loaded. Loaded and open are separate states: a closed panel
    // can still be reached, and the tests call GetReward on one.
    RVItemPanel* Offer() const { return dynamic_cast<RVItemPanel*>(ui->TryGetLoaded("CutCurrentGroundGrassPanel")); }
    bool OfferOpen() const { return ui->IsListedOpen("CutCurrentGroundGrassPanel"); }
    // Only moves the player. The zone notices in the frames that follow, so a test must run some
    // before it checks.
    void EnterZone() { player->Owner().GetTransform().SetPosition({3, 0, 3}); }

    UIManager* ui = nullptr;
    GrassArea* zone = nullptr;
    int videoRewards = 0;
};

}  // namespace

TEST_F(InstantClearOfferTest, StandingInTheZoneOffersItOnceASecondLaterAndTheVideoRewardClearsThatZone) {
    EnterZone();
    // 50 frames are 0.83 s, and the next 20 make 1.17 s, so the two checks lie on either side of
    // the one-second wait.
    Frames(50);
    EXPECT_FALSE(OfferOpen()) << "the offer waits a second";
    Frames(20);
    ASSERT_TRUE(OfferOpen());
    RVItemPanel& panel = *Offer();
    auto* offer = dynamic_cast<RvItem_ClearGrassAreaNow*>(panel.GetPopRvItem(RVItemBase::RVItemType::ClearGrassAreaNow));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->grassArea.Get(), zone);
    EXPECT_EQ(offer->RVSource, "Area1");
    EXPECT_TRUE(panel.btn_rv->Owner().ActiveSelf()) << "video alone";
    EXPECT_FALSE(panel.gemGet_Btn->Owner().ActiveSelf());
    EXPECT_FALSE(panel.generalGet_Btn->Owner().ActiveSelf());
    EXPECT_FALSE(panel.btn_money->Owner().ActiveSelf());
    EXPECT_EQ(panel.txt_Effect->text, "Mow the lawn immediately!");

    const float progress = zone->clearPercent;
    panel.GetReward();
    EXPECT_TRUE(zone->isClean);
    EXPECT_FLOAT_EQ(zone->clearPercent, progress) << "an instant clear leaves the progress where it was";
    EXPECT_EQ(cleaned, (std::vector<Area>{Area::Area1}));
    EXPECT_EQ(videoRewards, 1);
    EXPECT_FALSE(OfferOpen()) << "a press closes the dialog";
    // The reference outlives the closing, so a second press can be tried on the closed panel.
    panel.GetReward();
    EXPECT_EQ(videoRewards, 1) << "one press grants one reward";

    player->Owner().GetTransform().SetPosition({0, 0, -30});
    Frames(5);
    EnterZone();
    // 1.5 s back inside is longer than the wait, so a second offer would have had time to open.
    Frames(90);
    EXPECT_FALSE(OfferOpen()) << "each zone offers once";
}

TEST_F(InstantClearOfferTest, AZoneClearedBeforeTheOfferIsDueMakesNoOffer) {
    EnterZone();
    // 0.17 s inside: the wait has begun but is far from over when the zone is cleared.
    Frames(10);
    zone->CleanArea();
    Frames(90);
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(Offer(), nullptr) << "the dialog is not even loaded";
    EXPECT_EQ(cleaned.size(), 1u);
}

TEST_F(InstantClearOfferTest, ClosingWithoutChoosingGrantsNothingAndFreesThePlayer) {
    EnterZone();
    Frames(70);
    ASSERT_TRUE(OfferOpen());
    RVItemPanel& panel = *Offer();
    panel.Close();
    EXPECT_FALSE(OfferOpen());
    // The reward call that would have cleared the zone on an open panel must do nothing here.
    panel.GetReward();
    EXPECT_FALSE(zone->isClean) << "closing forgot the video reward";
    EXPECT_EQ(videoRewards, 0);
}
