/*
 * Checks how items pass between a player's two carriers and the stations: storages that receive,
 * storages that hand out, and the trash can. The fixture bundles the carriers and the pick-up time
 * into one hands object, which the tests give to a station when the player enters. Transfers then
 * happen as frames pass, so counts are compared after an exact number of steps. Separate tests
 * cover item pooling and the bill count formula.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/BoxCollider.h"
#include "game/framework/SceneVariables.h"
#include "game/stations/Designer.h"
#include "game/stations/NormalStorage.h"
#include "game/stations/NormalStorageGiving.h"
#include "game/stations/NormalStorageTaking.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/TrashCan.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

constexpr float kFrame = 0.02f;

}  // namespace

class HandOverTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        hands.frontCarrier.Reset(&MakeCarrier<PlayerCarrier>("Player", 10));
        hands.backCarrier.Reset(&MakeCarrier<PlayerCarrier>("PlayerBack", 10));
        // The callback reads the fixture's field at each call, so a changed value takes effect
        // without building the hands again. It captures this and must not outlive the fixture.
        hands.fillingTime = [this] { return fillingTime; };
    }
    PlayerCarrier& Front() { return *hands.frontCarrier; }
    PlayerCarrier& Back() { return *hands.backCarrier; }
    // Runs one frame per item so that the stored items have landed before the caller counts them.
    // A station the player has already entered goes on working during these frames.
    void Load(PlayerCarrier& carrier, std::initializer_list<ItemType> types) {
        for (ItemType t : types) carrier.Store(&NewItem(t));
        Frames(static_cast<int>(types.size()), kFrame);
    }
    // A station made from its shipped template.
    NormalStorage& Station(const std::string& name) {
        return Managers::Resource().Create("Stations/" + name).GetComponent<NormalStorage>();
    }

    PlayerHands hands;
    float fillingTime = 0.5f;
};

TEST_F(HandOverTest, GivingMovesOnlyTheStoragesTypeAndStopsWhileTheStorageIsFull) {
    NormalStorage& storage = Station("GivingStorage");
    storage.Init(ItemType::Cola, 2);
    Load(Back(), {ItemType::Fires});
    storage.PlayerEntered(hands);
    Frames(20, kFrame);
    EXPECT_EQ(storage.Count(), 0) << "a back carrier without the type gives nothing";

    Load(Back(), {ItemType::Cola});
    Frames(5, kFrame);
    EXPECT_EQ(storage.Count(), 1) << "within 0.1 s";
    // The storage holds 1 of 2, so one of these two colas fits and the other must stay on the
    // carrier.
    Load(Back(), {ItemType::Cola, ItemType::Cola});
    Frames(20, kFrame);
    EXPECT_EQ(storage.Count(), 2);
    EXPECT_EQ(Back().CountOf(ItemType::Cola), 1) << "a full storage takes no more";

    storage.Withdraw();
    Frames(6, kFrame);
    EXPECT_EQ(storage.Count(), 2) << "room again lets the giving resume";
    EXPECT_EQ(Back().CountOf(ItemType::Cola), 0);

    // Afterwards the storage has room and the carrier holds the right type, so the player's
    // absence is the only thing left to stop the transfer.
    storage.PlayerLeft(hands);
    storage.Withdraw();
    Load(Back(), {ItemType::Cola});
    Frames(10, kFrame);
    EXPECT_EQ(storage.Count(), 1) << "nothing moves once the player has left";
}

TEST_F(HandOverTest, TakingFillsTheChosenCarrierOncePerPickUpTime) {
    NormalStorage& storage = Station("TakingStorage");
    storage.Init(ItemType::Hamburger, 10);
    for (int i = 0; i < 4; ++i) storage.Store(&NewItem(ItemType::Hamburger));
    storage.PlayerEntered(hands);

    // Frames add up from row to row. Items are taken at frames 25, 50, 75 and 100 and land one
    // later, so the totals 24, 26, 51 and 101 give 0, 1, 2 and 4. The last row shows that the
    // empty storage adds nothing.
    struct Check {
        int frames;
        int front;
    };
    // 0.5 s is 25 frames; each item lands on the carrier one frame after it was taken.
    for (Check c : {Check{24, 0}, Check{2, 1}, Check{25, 2}, Check{50, 4}, Check{50, 4}}) {
        Frames(c.frames, kFrame);
        EXPECT_EQ(Front().Count(), c.front);
    }
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_EQ(Back().Count(), 0) << "the template takes into the front carrier";
}

TEST_F(HandOverTest, TakingSkipsADisabledCarrierAndLeavingResetsTheProgressBar) {
    NormalStorage& storage = Station("TakingStorage");
    storage.Init(ItemType::Hamburger, 10);
    storage.Store(&NewItem(ItemType::Hamburger));
    Front().SetEnable(false);
    storage.PlayerEntered(hands);
    // 1.2 s covers more than two pick-up times, so a disabled carrier that still counted would
    // have received the item.
    Frames(60, kFrame);
    EXPECT_EQ(storage.Count(), 1);
    EXPECT_EQ(Front().Count(), 0);

    Front().SetEnable(true);
    Frames(30, kFrame);
    EXPECT_EQ(Front().Count(), 1);

    // A station without capacity starts nothing.
    NormalStorage& closed = Station("TakingStorage");
    closed.Init(ItemType::Hamburger, 0);
    closed.PlayerEntered(hands);
    // Capacity is raised only after the player has entered. The item staying put shows that
    // entering at capacity 0 starts no taking, even once there is capacity and stock.
    closed.maxCapacity = 5;
    closed.Store(&NewItem(ItemType::Hamburger));
    Frames(60, kFrame);
    EXPECT_EQ(closed.Count(), 1);
}

TEST_F(HandOverTest, TrashCanEmptiesBothCarriersOneItemEachPerIntervalForThePlayerOnly) {
    TrashCan& can = Managers::Resource().Create("Stations/TrashCan").GetComponent<TrashCan>();
    // Out of reach of the colliders below, so only the calls here report arrivals.
    can.GetTransform().SetPosition({100, 0, 0});
    Load(Front(), {ItemType::ColaTrash, ItemType::ColaTrash, ItemType::ColaTrash});
    Load(Back(), {ItemType::DirtyDish, ItemType::DirtyDish});
    engine::SceneObject& stranger = engine::SceneObject::Create("Customer");
    // The tag says Player while the object's name is Customer, so this collider tells the two ways
    // of matching apart.
    stranger.SetTag("Player");
    can.OnTriggerEnter(stranger.AddComponent<engine::BoxCollider>());
    EXPECT_FALSE(can.playerInRange) << "the name is compared, not the tag";
    can.OnTriggerEnter(Front().Owner().AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(can.playerInRange);
    can.PlayerEnter(hands);
    // Throws every 0.08 s (4 frames), the first at once; the world serves each on the next frame.
    Frames(2, kFrame);
    EXPECT_EQ(Front().Count(), 2);
    EXPECT_EQ(Back().Count(), 1);
    Frames(8, kFrame);
    EXPECT_TRUE(Front().IsEmpty());
    EXPECT_TRUE(Back().IsEmpty());
    Frames(30, kFrame);
    EXPECT_EQ(Managers::Pool().TryGetPool("ColaTrash")->Count(), 3u) << "thrown items return to their pool";

    can.PlayerExit();
    Load(Front(), {ItemType::ColaTrash});
    Frames(10, kFrame);
    EXPECT_EQ(Front().Count(), 1);
}

TEST_F(HandOverTest, ItemTemplatesComeFromThePoolByNameAndReturnFresh) {
    for (ItemType type : {ItemType::Hamburger, ItemType::Cola, ItemType::Fires, ItemType::Steak,
                          ItemType::HamburgerTrash, ItemType::ColaTrash, ItemType::FiresTrash, ItemType::DirtyDish}) {
        engine::SceneObject& made = NewItem(type);
        EXPECT_EQ(made.Name(), ItemTypeName(type));
        Item& item = made.GetComponent<Item>();
        EXPECT_EQ(item.itemType, type);
        EXPECT_GT(item.height, 0) << ItemTypeName(type);

        // Level 3 has no model and falls back, while the price addition of 2 is kept. That 2 must
        // not survive recycling: the reused copy reports 1 again.
        item.InitLevel(3, 2);
        EXPECT_EQ(item.itemLevel, 1) << "a level beyond the models falls back to 1";
        EXPECT_DOUBLE_EQ(SceneVariables::GetItemPriceOf(item.CurItemPriceAdd()), 20);
        made.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
        item.Recycle();
        Frames(1, kFrame);
        engine::SceneObject& again = NewItem(type);
        // The same address proves this is the recycled object, so the checks below test its reset
        // and not the defaults of a new one.
        EXPECT_EQ(&again, &made) << "the parked copy is handed out again";
        EXPECT_EQ(again.GetComponent<Item>().CurItemPriceAdd(), 1);
        EXPECT_FLOAT_EQ(again.GetTransform().LocalScale().x, 1);
        EXPECT_TRUE(Managers::Resource().LoadIcon("Icon_item_" + ItemTypeName(type)) != "");
    }
}

// Covers the edges of the division: 250 / 100 = 2.5 is cut to 2, 0 / 100 is raised to 1, and a
// bill value of 0 gives 1 instead of dividing. 1e300 / 1e-5 is still a finite double but far
// beyond an int, so the result has to be limited before the conversion.
TEST(DesignerFormulas, BillCountIsTheTruncatedQuotientAndAtLeastOne) {
    struct Case {
        double value;
        double perBill;
        int bills;
    };
    // A pile beyond the int range shows the most bills an int holds, never a wrapped negative count.
    for (Case c : {Case{250, 100, 2}, Case{150, 100, 1}, Case{0, 100, 1}, Case{500, 0, 1}, Case{1000, 100, 10},
                   Case{2.5e11, 1, std::numeric_limits<int>::max()}, Case{1e300, 1e-5, std::numeric_limits<int>::max()}})
        EXPECT_EQ(Designer::CalculateMoneyItemCount(c.value, c.perBill), c.bills) << c.value << " / " << c.perBill;
}
