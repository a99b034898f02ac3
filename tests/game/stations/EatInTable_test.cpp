/*
 * Tests an eat-in table as a whole: its chairs, trash pile, wipe zones and order bubble. MakeTable
 * builds one in code and wakes it once its parts are linked. Customers sit down and leave through
 * the chairs, and the table derives its own state from theirs: dirty, in need of trash removal, or
 * ready for partners to start. Where a customer must take part in the simulation, Seat spawns it
 * with an entity, and the tests add the waiting components that the table reads. Tuning rows are
 * read while the table wakes, so a test sets them before building it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/SundryConfig.h"
#include "game/framework/EventCenter.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/EatInTable.h"
#include "game/stations/NormalTableCleaning.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace EatInSystem;
namespace Ecs = Project::GamePlay::Ecs;

// At 0.02 s a frame, 25 frames make half a second.
constexpr float kFrame = 0.02f;

// A table built in code: chairs with models and stack points, a trash pile that makes dish trash,
// wipeable zones with bars, a trash sign and a two-entry table bubble.
class EatInTableTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>().PauseSpawn(true);
    }

    EatInTable& MakeTable(int chairCount, int zoneCount = 1) {
        engine::SceneObject& root = engine::SceneObject::Create("Table");
        // Kept inactive while its parts are attached, because the table shares out the food when
        // it wakes and needs its chairs by then. Activating the root further down starts it.
        root.SetActive(false);
        auto& table = root.AddComponent<EatInTable>();
        table.tableVisiable.Reset(&engine::SceneObject::Create("Visible", &root));
        table.hasTrashSign.Reset(&engine::SceneObject::Create("TrashSign", &root));
        engine::SceneObject& pileObject = engine::SceneObject::Create("Pile", &root);
        auto& pile = pileObject.AddComponent<EatInTableStorage>();
        pile.storageBasePoint.Reset(&engine::SceneObject::Create("Base", &pileObject));
        // One trash type makes the created trash predictable.
        pile.trashItemTypes = {ItemType::DirtyDish};
        table.storage.Reset(&pile);
        for (int i = 0; i < chairCount; ++i) {
            engine::SceneObject& seat = engine::SceneObject::Create("Chair" + std::to_string(i), &root);
            auto& chair = seat.AddComponent<EatInChair>();
            chair.storageBasePoint.Reset(&engine::SceneObject::Create("Base", &seat));
            chair.chairModel.Reset(&engine::SceneObject::Create("Model", &seat));
            table.chairs.emplace_back(&chair);
        }
        for (int i = 0; i < zoneCount; ++i) {
            engine::SceneObject& area = engine::SceneObject::Create("Zone" + std::to_string(i), &root);
            auto& zone = area.AddComponent<CleanZone>();
            auto& cleaning = area.AddComponent<NormalTableCleaning>();
            // Zone and cleaning sit on the same object, but the cleaning also needs its link to
            // the table, whose trash decides whether the zone can be wiped.
            cleaning.eatinTable.Reset(&table);
            cleaning.cleanZone.Reset(&zone);
            table.cleanZones.emplace_back(&zone);
        }
        engine::SceneObject& bubbleObject = engine::SceneObject::Create("Bubble", &root);
        auto& bubble = bubbleObject.AddComponent<NeedBubble_Multiple>();
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject& entry = engine::SceneObject::Create("Entry" + std::to_string(i), &bubbleObject);
            auto& bubbleRoot = entry.AddComponent<BubbleRoot>();
            bubbleRoot.iconDescription_txt.Reset(&engine::SceneObject::Create("Count", &entry).AddComponent<engine::Text>());
            bubbleRoot.description_txt.Reset(&engine::SceneObject::Create("Text", &entry).AddComponent<engine::Text>());
            bubble.roots.emplace_back(&bubbleRoot);
        }
        table.tableNeedBubble.Reset(&bubble);
        root.SetActive(true);
        // One frame lets the new table finish starting before a test touches it.
        Frames(1, kFrame);
        return table;
    }
    // Replaces the level row's per-chair list (index = chairs - 1).
    static void SetPerChair(const std::vector<int>& list, std::vector<int> values) {
        // The config gives the list out as const; the cast lets a test replace it in place.
        const_cast<std::vector<int>&>(list) = std::move(values);
    }
    // A customer with an entity, seated at the chair, wanting the given items.
    Customer_EatIn& Seat(EatInChair& chair, std::vector<std::pair<ItemType, int>> needs) {
        // Spawned through the manager so that the customer has an entity to carry waiting
        // components. Tests about chair state alone create the customer component directly.
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
        Customer_EatIn& customer = *World().Get<Ecs::Customer>(e).customer.Get();
        // Replaces whatever needs the customer came with, and does so before it sits down.
        customer.needDic = std::move(needs);
        chair.AddCustomer(customer);
        return customer;
    }
    static std::vector<int> FoodCounts(const EatInTable& table) {
        std::vector<int> out;
        for (EatInChair* chair : table.GetChairs()) out.push_back(chair->FoodNeedCount());
        return out;
    }
};

}  // namespace

// Each chair gets the whole share, and the remainder goes one by one to the first chairs: 10 over
// 4 is 2 each with 2 left, so 3, 3, 2, 2.
TEST_F(EatInTableTest, FoodTotalIsSplitOverTheChairsInListOrder) {
    struct Case {
        int chairs;
        int total;
        std::vector<int> split;
    };
    for (const Case& c : {Case{4, 10, {3, 3, 2, 2}}, Case{4, 3, {1, 1, 1, 0}}, Case{3, 7, {3, 2, 2}}, Case{1, 4, {4}}}) {
        SCOPED_TRACE(c.total);
        std::vector<int> totals(4, 0);
        // Only the column for this number of chairs is filled. Reading another column would give 0
        // and fail the comparison.
        totals[c.chairs - 1] = c.total;
        SetPerChair(Config::SundryConfig().TableOrderTotalCountBase(), totals);
        EXPECT_EQ(FoodCounts(MakeTable(c.chairs)), c.split);
    }
}

TEST_F(EatInTableTest, TablesWithoutChairsOrWithoutATuningColumnLogAndSplitNothing) {
    EatInTable& empty = MakeTable(0);
    EXPECT_TRUE(log->Contains("没有椅子可以分配食物"));
    EXPECT_EQ(empty.GetChair(0), nullptr);
    EXPECT_TRUE(log->Contains("超出当前桌子的最大椅子索引!"));
    // With no chairs there is nobody to wait for, so the check passes at once.
    EXPECT_TRUE(empty.CheckAllCustomerIsSit());

    // This list has just the column for one chair, while the table below has three and looks for
    // index 2.
    SetPerChair(Config::SundryConfig().TableOrderTotalCountBase(), {2});
    EatInTable& wide = MakeTable(3);
    EXPECT_EQ(FoodCounts(wide), (std::vector<int>{0, 0, 0})) << "a missing column must not end the table's wake";
    EXPECT_TRUE(wide.IsDirty());
}

TEST_F(EatInTableTest, TableTurnsDirtyOnlyWhenEveryChairIsDirtyAndReportsCustomerPresence) {
    EatInTable& table = MakeTable(2);
    // A table straight from MakeTable can report itself dirty, as the three-chair one in the test
    // before does. This call gives the test a clean start.
    table.InitCleanTable();
    std::vector<bool> raised;
    table.AddTableCustomerState([&](bool has) { raised.push_back(has); });
    EatInChair& a = *table.GetChair(0);
    EatInChair& b = *table.GetChair(1);
    auto& first = engine::SceneObject::Create("A").AddComponent<Customer_EatIn>();
    auto& second = engine::SceneObject::Create("B").AddComponent<Customer_EatIn>();

    a.AddCustomer(first);
    a.RemoveCustomer();
    // One dirty chair is not enough: the other is still clean and can take a guest.
    EXPECT_FALSE(table.IsDirty());
    EXPECT_EQ(table.GetCleanChair(), &b);
    EXPECT_FALSE(table.cleanZones[0]->Dirty());

    b.AddCustomer(second);
    // One chair is dirty and the other is taken, so there is no seat to offer although the table
    // does not count as dirty yet.
    EXPECT_EQ(table.GetCleanChair(), nullptr);
    b.RemoveCustomer();
    EXPECT_TRUE(table.IsDirty());
    EXPECT_TRUE(table.cleanZones[0]->Dirty());
    // Both visits raise their own pair of calls, true on sitting down and false on leaving,
    // whatever the dirty state is.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true, false}));
}

TEST_F(EatInTableTest, DirtyChairTurnsAfterHalfASecondUnlessCleanedFirst) {
    EatInTable& table = MakeTable(2);
    EatInChair& chair = *table.GetChair(0);
    auto& guest = engine::SceneObject::Create("Guest").AddComponent<Customer_EatIn>();
    engine::Transform& model = chair.chairModel->GetTransform();

    chair.AddCustomer(guest);
    chair.RemoveCustomer();
    // 20 frames are 0.4 s, just short of the delay. The 25 after them bring 0.9 s, enough for the
    // turn to 30 degrees to finish.
    Frames(20, kFrame);
    EXPECT_NEAR(model.LocalEulerAngles().y, 0, 0.01f) << "still upright within 0.5 s";
    Frames(25, kFrame);
    EXPECT_NEAR(model.LocalEulerAngles().y, 30, 0.01f);

    // Cleaning turns the model back, and 0.4 s is enough for that.
    chair.SetChairState(ChairState::Clean);
    Frames(20, kFrame);
    EXPECT_NEAR(model.LocalEulerAngles().y, 0, 0.01f);

    chair.AddCustomer(guest);
    chair.RemoveCustomer();
    // Only 0.1 s into the delay, so the turn is still pending when the chair is wiped.
    Frames(5, kFrame);
    chair.SetChairState(ChairState::Clean);
    // One second runs well past the moment the turn was due. A turn that had not been cancelled
    // would show here.
    Frames(50, kFrame);
    EXPECT_NEAR(model.LocalEulerAngles().y, 0, 0.01f) << "a wiped chair stays upright";
}

TEST_F(EatInTableTest, TrashSignAndWipeabilityFollowThePileInTheSameFrame) {
    EatInTable& table = MakeTable(2);
    CleanZone& zone = *table.cleanZones[0];
    EatInTableStorage& pile = *table.storage;
    for (int i = 0; i < 3; ++i) pile.CreateTrashToStore();
    Frames(1, kFrame);
    EXPECT_TRUE(table.hasTrashSign->ActiveSelf());
    // Trash blocks wiping: the pile has to be carried off before the zone can be cleaned.
    EXPECT_FALSE(zone.CanClean());
    EXPECT_TRUE(table.CheckCleanerNeedTakeTrash());

    // 0.6 s gives the thrown trash time to land before its position is read.
    Frames(30, kFrame);
    for (const auto& slot : pile.Slots()) {
        const engine::Vec3 p = slot->item->GetTransform().LocalPosition();
        // The trash is scattered up to 2 units either way around the base point but lies flat at
        // height 0.
        EXPECT_LE(std::abs(p.x), 2.f);
        EXPECT_LE(std::abs(p.z), 2.f);
        EXPECT_FLOAT_EQ(p.y, 0.f);
        EXPECT_EQ(slot->item->Owner().Parent(), pile.storageBasePoint.Get());
        EXPECT_FALSE(slot->isStill);
    }

    pile.Withdraw();
    pile.Withdraw();
    Frames(1, kFrame);
    // One of the three pieces is left, and that is enough to keep the zone from being wiped.
    EXPECT_FALSE(zone.CanClean());
    ASSERT_NE(pile.Withdraw(), nullptr);
    // The entry for a type goes away with its last item and is not kept at zero. This holds right
    // after the withdrawal, before another frame has run.
    EXPECT_TRUE(pile.slotsDic.empty());
    Frames(1, kFrame);
    EXPECT_FALSE(table.hasTrashSign->ActiveSelf());
    EXPECT_TRUE(zone.CanClean());
    EXPECT_TRUE(table.NeedClean());
    EXPECT_EQ(table.GetCleanableZone(), &zone);
}

TEST_F(EatInTableTest, TableBubbleShowsWhatTheSeatedCustomersStillWaitFor) {
    EatInTable& table = MakeTable(2);
    EatInChair& a = *table.GetChair(0);
    EatInChair& b = *table.GetChair(1);
    Seat(a, {{ItemType::Cola, 2}, {ItemType::Fires, 0}});
    Seat(b, {{ItemType::Cola, 1}, {ItemType::Hamburger, 1}});
    b.Store(&NewItem(ItemType::Cola));
    b.Store(&NewItem(ItemType::Hamburger));

    table.UpdateTotalFoodNeeds();
    // What a chair already holds is taken off its needs. Cola is 2 + 1 wanted less 1 served, so 2;
    // the burger is served and Fires was wanted zero times, so both drop out.
    EXPECT_EQ(table.totalRemainingNeeds, (std::map<ItemType, int>{{ItemType::Cola, 2}}));
    NeedBubble_Multiple& bubble = *table.tableNeedBubble;
    EXPECT_EQ(bubble.itemTypes, std::vector<ItemType>{ItemType::Cola});
    EXPECT_EQ(bubble.EntryText(0), "2");
}

TEST_F(EatInTableTest, ServingFromACarrierRefreshesTheChairOrTheTableBubble) {
    EatInTable& table = MakeTable(2);
    EatInChair& chair = *table.GetChair(0);
    engine::SceneObject& chairBubbleObject = engine::SceneObject::Create("ChairBubble");
    auto& chairBubble = chairBubbleObject.AddComponent<NeedBubble_Multiple>();
    auto& entry = engine::SceneObject::Create("Entry", &chairBubbleObject).AddComponent<BubbleRoot>();
    entry.iconDescription_txt.Reset(&engine::SceneObject::Create("Count", &entry.Owner()).AddComponent<engine::Text>());
    chairBubble.roots.emplace_back(&entry);
    chair.needBubble.Reset(&chairBubble);
    Customer_EatIn& customer = Seat(chair, {{ItemType::Cola, 2}});
    // This mode writes the served and the wanted count as "1/2", unlike the table bubble, which
    // shows just what is left.
    chairBubble.Init({ItemType::Cola}, {2}, NeedBubble_Multiple::ShowType::MaxCountAndCurCount);

    Carrier& carrier = MakeCarrier("Waiter", 5);
    carrier.Store(&NewItem(ItemType::Fires));
    carrier.Store(&NewItem(ItemType::Cola));
    carrier.Store(&NewItem(ItemType::Cola));
    // Stored items need a few frames before the carrier can hand them on.
    Frames(3, kFrame);
    // The carrier has no steak, so the call reports failure and the counts below are unaffected.
    EXPECT_FALSE(chair.StoreCarrierObject({ItemType::Steak, 1}, carrier));
    ASSERT_TRUE(chair.StoreCarrierObject({ItemType::Cola, 2}, carrier));
    // One call moves one item even though 2 are named: the number is the amount wanted and not the
    // amount to move.
    EXPECT_EQ(chairBubble.EntryText(0), "1/2");
    EXPECT_TRUE(chair.FoodIsNotEnough({ItemType::Cola, 2}));

    // This component marks the customer as part of a shared order, which sends the refresh to the
    // table instead of the chair.
    World().Add<Ecs::WaitOtherCustomer>(customer.EntityId());
    ASSERT_TRUE(chair.StoreCarrierObject({ItemType::Cola, 2}, carrier));
    EXPECT_EQ(chairBubble.EntryText(0), "1/2") << "a table order refreshes the table bubble instead";
    // The second cola meets the order, so recounting leaves the table with nothing open.
    EXPECT_TRUE(table.totalRemainingNeeds.empty());
    EXPECT_FALSE(chair.FoodIsNotEnough({ItemType::Cola, 2}));
    EXPECT_EQ(*chair.slotsDic, (std::map<ItemType, int>{{ItemType::Cola, 2}}));
    // Items are picked by type, so the one that went in before the colas stays on the carrier.
    EXPECT_EQ(carrier.CountOf(ItemType::Fires), 1);
    EXPECT_TRUE(chair.FoodIsNotEnough({ItemType::Fires, 0})) << "a type the chair lacks is wanted at any count";
}

TEST_F(EatInTableTest, FoodHandedOverByCarrierRequestCountsOnTheChair) {
    EatInTable& table = MakeTable(1);
    EatInChair& chair = *table.GetChair(0);
    // The handover below runs through the simulation, so the chair needs an entity of its own to
    // receive the item.
    ASSERT_NE(chair.Entity(), nullptr) << "the chair is a simulation storage";
    Carrier& carrier = MakeCarrier("Customer", 5);
    carrier.Store(&NewItem(ItemType::Hamburger));
    Frames(3, kFrame);
    // This only starts the transfer. The item travels for some frames, and it is counted once it
    // has arrived.
    carrier.WithdrawObjToOtherStorage(chair);
    Frames(30, kFrame);
    ASSERT_EQ(chair.Count(), 1);
    EXPECT_EQ(chair.CountOf(ItemType::Hamburger), 1);
    EXPECT_FALSE(chair.FoodIsNotEnough({ItemType::Hamburger, 1}));
    EXPECT_EQ(*chair.slotsDic, (std::map<ItemType, int>{{ItemType::Hamburger, 1}}));
    // The chair takes the item over as a child of its base point, so it no longer follows the
    // carrier.
    EXPECT_EQ(chair.Slots()[0]->item->Owner().Parent(), chair.storageBasePoint.Get());

    ASSERT_NE(chair.Withdraw(), nullptr);
    // The count by type is kept in step with the slots, on withdrawal as well as on arrival.
    EXPECT_TRUE(chair.slotsDic->empty());
}

TEST_F(EatInTableTest, PartnersAreInSyncOnlyWhenEveryChairHoldsAWaitingCustomer) {
    EatInTable& table = MakeTable(2);
    Customer_EatIn& first = Seat(*table.GetChair(0), {});
    // Two components are needed: one says that the customer belongs to a group, the other that it
    // is now waiting for the others to sit.
    World().Add<Ecs::WaitOtherCustomer>(first.EntityId());
    World().Add<Ecs::WaitForPartnerToSitDown>(first.EntityId());
    EXPECT_FALSE(table.CheckAllCustomerIsSit()) << "one chair is still empty";

    Customer_EatIn& second = Seat(*table.GetChair(1), {});
    World().Add<Ecs::WaitOtherCustomer>(second.EntityId());
    // Both chairs are taken by now, but a partner counts once it has reached the waiting step
    // itself.
    EXPECT_FALSE(table.CheckAllCustomerIsSit()) << "the second customer does not wait yet";
    World().Add<Ecs::WaitForPartnerToSitDown>(second.EntityId());
    ASSERT_TRUE(table.CheckAllCustomerIsSit());
    // Checking alone does not release anybody. This call sets the flag on the waiting customers.
    table.SetCustomerWaitPartnerToSitComplete();
    EXPECT_TRUE(World().Get<Ecs::WaitForPartnerToSitDown>(first.EntityId()).isComplete);
    EXPECT_TRUE(World().Get<Ecs::WaitForPartnerToSitDown>(second.EntityId()).isComplete);

    // Shown by hand so that the hiding further down can be seen.
    table.tableNeedBubble->Show();
    World().Add<Ecs::WaitForPartnerToEat>(first.EntityId());
    EXPECT_FALSE(table.CheckAllCustomerFoodEnough());
    EXPECT_TRUE(table.tableNeedBubble->IsShow());
    World().Add<Ecs::WaitForPartnerToEat>(second.EntityId());
    // This check has a side effect: when it succeeds it hides the table bubble. The failed check
    // above left it showing.
    EXPECT_TRUE(table.CheckAllCustomerFoodEnough());
    EXPECT_FALSE(table.tableNeedBubble->IsShow());
    table.SetCustomerWaitPartnerToEatComplete();
    EXPECT_TRUE(World().Get<Ecs::WaitForPartnerToEat>(second.EntityId()).isComplete);
}

TEST_F(EatInTableTest, RandomStartDirtiesAboutHalfOfTheBuiltTablesAndNoHiddenOne) {
    std::vector<EatInTable*> tables;
    for (int i = 0; i < 40; ++i) {
        EatInTable& table = MakeTable(1);
        table.InitCleanTable();
        tables.push_back(&table);
    }
    EatInTable& hidden = MakeTable(1);
    hidden.InitCleanTable();
    // Hiding the visible part is how a table counts as not built here; the table object itself
    // stays active.
    hidden.tableVisiable->SetActive(false);

    EventCenter::Invoke("RandomInitTable");
    int dirty = 0;
    for (EatInTable* table : tables)
        if (table->IsDirty()) {
            ++dirty;
            EXPECT_TRUE(table->cleanZones[0]->Dirty());
            // These tables have no trash, so the ones made dirty at the start can be wiped
            // straight away.
            EXPECT_TRUE(table->cleanZones[0]->CanClean());
        }
    // With even odds for 40 tables, 20 are expected with a deviation of about 3.2. The limits
    // allow 7 to 33, more than four deviations to either side, so chance will hardly ever fail
    // this.
    EXPECT_GT(dirty, 6);
    EXPECT_LT(dirty, 34);
    EXPECT_FALSE(hidden.IsDirty());
}

TEST_F(EatInTableTest, ResetLeavesTheTableCleanEmptyAndWithoutCustomers) {
    EatInTable& table = MakeTable(2);
    EatInChair& chair = *table.GetChair(0);
    Customer_EatIn& customer = Seat(chair, {{ItemType::Cola, 1}});
    // The id is copied now, because the customer may no longer exist when it is checked after the
    // reset.
    const int entity = customer.EntityId();
    chair.Store(&NewItem(ItemType::Cola));
    table.storage->CreateTrashToStore();
    Frames(1, kFrame);

    table.ResetTable();
    EXPECT_FALSE(table.IsDirty());
    EXPECT_FALSE(table.cleanZones[0]->Dirty());
    // A clean zone offers nothing to wipe, even though the trash that would have blocked it is
    // gone as well.
    EXPECT_FALSE(table.cleanZones[0]->CanClean());
    EXPECT_FALSE(table.HasTrash());
    EXPECT_EQ(chair.GetChairState(), ChairState::Clean);
    EXPECT_EQ(chair.CurCustomer(), nullptr);
    EXPECT_EQ(chair.Count(), 0);
    EXPECT_TRUE(chair.slotsDic->empty());
    // The table is empty as soon as the reset returns, while the customer's entity is given a few
    // frames to end.
    Frames(3, kFrame);
    EXPECT_FALSE(World().IsAlive(entity)) << "the seated customer was ended";
}

// A partner seated at a half-dirty table, or beside a customer who is no partner, used to wait for
// ever: the dirty chair turns clean only with the table's wipe, which waits for every chair.
TEST_F(EatInTableTest, PartnersStopWaitingOnceNoChairCanBringAnotherPartner) {
    struct Case {
        const char* name;
        ChairState other;
        // Seats a customer without WaitOtherCustomer, so it takes the chair but is no partner.
        bool otherSeatedSolo;
        bool expected;
    };
    const Case cases[] = {
        {"beside a dirty chair", ChairState::Dirty, false, true},
        {"beside a customer who is no partner", ChairState::HasCustomer, true, true},
        {"beside a clean empty chair", ChairState::Clean, false, false},
    };
    for (const Case& c : cases) {
        EatInTable& table = MakeTable(2);
        Customer_EatIn& waiting = Seat(*table.GetChair(0), {});
        World().Add<Ecs::WaitOtherCustomer>(waiting.EntityId());
        World().Add<Ecs::WaitForPartnerToSitDown>(waiting.EntityId());
        // Seat sets the chair's state by itself, so the state from the case is applied only when
        // nobody sits down.
        if (c.otherSeatedSolo) Seat(*table.GetChair(1), {});
        else table.GetChair(1)->SetChairState(c.other);
        // A clean empty chair may still bring a partner, so the customer goes on waiting. A dirty
        // one, or one taken by a stranger, cannot, and the check lets the customer proceed alone.
        EXPECT_EQ(table.CheckAllCustomerIsSit(), c.expected) << c.name;
    }
}
