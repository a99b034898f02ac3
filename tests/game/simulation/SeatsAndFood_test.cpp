/*
 * Checks how customers get their food needs, a chair, their ordering kind and their food. A test
 * builds areas and tables under one props root, calls StartLevel so that the root is registered,
 * and then adds customers as entity ids whose components say what they wait for. Most results come
 * from ticking frames, which runs the world's own systems. Where a tick would bring in too much, a
 * test calls a static function or runs a locally built system by hand. The customer, chair and
 * table objects are then read back together with the components, since a seat is recorded in both.
 */
#include <numeric>
#include <string>
#include <vector>

#include "engine/ecs/MissingComponentError.h"
#include "game/config/GamePlayConfig.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/AreaProp.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/CustomerStateChangeSystem.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/SpawnManager.h"
#include "game/simulation/WaitChairSystem.h"
#include "game/simulation/WaitCreateNeedSystem.h"
#include "game/stations/Designer.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace Project::GamePlay::Ecs;
using EatInSystem::ChairState;
using EatInSystem::EatInChair;
using EatInSystem::EatInTable;
using EatInSystem::TableState;
using Needs = WaitCreateNeedSystem::NeedList;

// Sums the counts and ignores the types; an empty list gives 0.
int Total(const Needs& needs) {
    return std::accumulate(needs.begin(), needs.end(), 0, [](int sum, const auto& n) { return sum + n.second; });
}
// Keeps the order of the list, so comparing the result checks the order of the types as well as
// their presence.
std::vector<ItemType> Keys(const Needs& needs) {
    std::vector<ItemType> keys;
    for (const auto& [type, count] : needs) keys.push_back(type);
    return keys;
}

// Areas with tables below a props root, a customer manager that spawns nobody, and customers that stay
// in state None so that only the systems under test act on them.
class SeatsTest : public CustomerTest {
protected:
    // The props root exists from here on so that AddArea can hang areas below it, but it is not
    // registered with the scene until StartLevel.
    void SetUp() override {
        CustomerTest::SetUp();
        manager = &engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>();
        manager->PauseSpawn(true);
        props = &engine::SceneObject::Create("SceneProps");
    }

    // With no foods given, the area has an empty food list of its own.
    AreaProp& AddArea(Area area, std::vector<ItemType> foods = {}) {
        auto& prop = engine::SceneObject::Create(AreaName(area), props).AddComponent<AreaProp>();
        prop.area = area;
        prop.areaFoodType = std::move(foods);
        return prop;
    }
    // A clean, built table whose chairs wake with it.
    EatInTable& AddTable(AreaProp& area, int chairCount, TableState kind = TableState::Table) {
        engine::SceneObject& object = engine::SceneObject::Create("Table", &area.Owner());
        // The object stays inactive while its chairs are attached, so the table wakes with its
        // chair list already filled instead of with an empty one.
        object.SetActive(false);
        auto& table = object.AddComponent<EatInTable>();
        table.tableState = kind;
        for (int i = 0; i < chairCount; ++i) {
            engine::SceneObject& chairObject = engine::SceneObject::Create("Chair" + std::to_string(i), &object);
            auto& chair = chairObject.AddComponent<EatInChair>();
            // Leaves ample room: no test here puts more than three items on one chair, so capacity
            // never decides a result.
            chair.maxCapacity = 20;
            chair.moveToTrans.Reset(&engine::SceneObject::Create("MoveTo", &chairObject));
            table.chairs.emplace_back(&chair);
        }
        object.SetActive(true);
        table.InitCleanTable();
        return table;
    }
    // Call it after the areas and tables are in place: the frame it runs is the first one in which
    // the registered root can be searched, and it should find the whole level.
    void StartLevel() {
        auto& registry = engine::SceneObject::Create("SceneVariables").AddComponent<SceneVariables>();
        registry.SceneProps.Reset(props);
        Frames(1);
    }
    // Returns the entity id. The order of the areas matters, because the seat search follows it.
    int NewCustomer(std::vector<Area> areas) {
        return Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, areas);
    }
    // Dereferences the link unchecked, so the entity must carry a Customer component whose object
    // is alive.
    EatInSystem::Customer_EatIn& CustomerOf(int e) { return *World().Get<Customer>(e).customer.Get(); }
    // The WaitChair component starts without a chair; one is filled in when a wait system later
    // runs and finds a free seat.
    int WaitingForChair(std::vector<Area> areas) {
        const int e = NewCustomer(std::move(areas));
        World().Add<WaitChair>(e);
        return e;
    }
    // A customer just given the chair, after the state machine has picked its kind.
    int Chaired(EatInChair& chair, Area area) {
        // The machine is set up for the world once per test, however many customers are chaired,
        // and is then run by hand, so the kind is settled on return without ticking a frame.
        if (!machineReady) machine.Init(World());
        machineReady = true;
        const int e = NewCustomer({area});
        // The state is set by hand to skip the walk to the chair. The seat is then recorded on the
        // chair itself, in Chair and in WaitChair, and all of that has to be in place before the
        // machine runs.
        World().Get<CustomerState>(e).state = EatInSystem::Customer_EatInState::WaitForCleanChair;
        chair.AddCustomer(CustomerOf(e));
        World().Add<Chair>(e).chair.Reset(&chair);
        World().Add<AreaCom>(e).area = area;
        World().Add<WaitChair>(e).chair.Reset(&chair);
        machine.Run(World());
        return e;
    }
    // Stores fresh items straight on the chair, with no carrier and no transfer time involved.
    void Put(EatInChair& chair, ItemType type, int count) {
        for (int i = 0; i < count; ++i) chair.Store(&NewItem(type));
    }

    CustomerManager* manager = nullptr;
    engine::SceneObject* props = nullptr;
    CustomerStateChangeSystem machine;
    // Set after the first Init so that later Chaired calls in the same test skip it.
    bool machineReady = false;
};

// [SECTION] food needs

TEST_F(SeatsTest, GeneratedNeedsListEveryTypeAndAddUpToTheTotal) {
    using T = ItemType;
    // The keys are the expected types in list order; they differ from the offered types when there
    // are duplicates or nothing to share out.
    struct Case {
        int total;
        std::vector<ItemType> types;
        std::vector<ItemType> keys;
    };
    // A total of 1 over three types still lists all three, two of them at 0. Cola offered twice
    // becomes one entry holding all 4. A total of 0 or -2, or an empty type list, gives no entries
    // at all.
    const std::vector<Case> cases = {
        {3, {T::Cola, T::Hamburger}, {T::Cola, T::Hamburger}},
        {1, {T::Cola, T::Hamburger, T::Steak}, {T::Cola, T::Hamburger, T::Steak}},
        {4, {T::Cola, T::Cola}, {T::Cola}},
        {0, {T::Cola}, {}},
        {-2, {T::Cola}, {}},
        {5, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " over " + std::to_string(c.types.size()) + " types");
        // Each call draws afresh: every outcome must hold the same keys and the same sum.
        for (int draw = 0; draw < 20; ++draw) {
            const Needs needs = WaitCreateNeedSystem::GenerateFoodNeeds(c.total, c.types);
            EXPECT_EQ(Keys(needs), c.keys) << "types not drawn stay with the count 0";
            // An empty result sums to 0 whatever was asked for, as with 5 over no types, so the
            // requested total is expected only where keys exist.
            EXPECT_EQ(Total(needs), c.keys.empty() ? 0 : c.total);
        }
    }
}

TEST_F(SeatsTest, TableOrderNeedsSplitTheChairsShareOverTheAreasOrTheLevelsFoods) {
    AreaProp& area = AddArea(Area::Area1, {ItemType::Steak, ItemType::Fires});
    EatInTable& table = AddTable(area, 1);
    StartLevel();
    // The level's foods share no type with the area's, so the keys alone tell which list was used.
    manager->currentCustomerOrderFood = {ItemType::Cola, ItemType::Hamburger};
    EatInChair& chair = *table.GetChairs()[0];
    chair.SetFoodNeedCount(5);

    struct Case {
        std::string name;
        bool withArea;
        std::vector<ItemType> keys;
    };
    // Both cases use the same chair with its need count of 5; the AreaCom component is the one
    // difference between the two customers.
    for (const Case& c : std::vector<Case>{{"by chair and area", true, {ItemType::Steak, ItemType::Fires}},
                                           {"by chair", false, {ItemType::Cola, ItemType::Hamburger}}}) {
        SCOPED_TRACE(c.name);
        const int e = NewCustomer({Area::Area1});
        World().Add<TableOrder>(e);
        World().Add<WaitOtherCustomer>(e);
        World().Add<Chair>(e).chair.Reset(&chair);
        if (c.withArea) World().Add<AreaCom>(e).area = Area::Area1;
        World().Add<WaitCreatNeed>(e);
        Frames(1);
        EXPECT_TRUE(World().Get<WaitCreatNeed>(e).creatNeedComplete);
        EXPECT_EQ(Keys(CustomerOf(e).needDic), c.keys);
        EXPECT_EQ(Total(CustomerOf(e).needDic), 5);
    }
}

TEST_F(SeatsTest, ABigEaterWantsFifteenOfOneFoodAndNeedsItsChair) {
    const int e = NewCustomer({});
    // The component is added without a chair object, which is enough here: its presence is what
    // the call requires, and deleting it below turns the same call into an exception.
    World().Add<Chair>(e);
    const Needs needs = WaitCreateNeedSystem::CreateNeedByTakeOutTable(World(), e);
    ASSERT_EQ(needs.size(), 1u);
    EXPECT_EQ(needs[0].second, 15);
    World().Delete<Chair>(e);
    EXPECT_THROW(WaitCreateNeedSystem::CreateNeedByTakeOutTable(World(), e), engine::ecs::MissingComponentError);
}

// [SECTION] waiting for a chair

TEST_F(SeatsTest, AWaitingCustomerTakesTheFirstCleanChairOfItsFirstAreaWithOne) {
    AreaProp& near = AddArea(Area::Area1);
    AreaProp& preferred = AddArea(Area::Area2);
    EatInTable& nearTable = AddTable(near, 1);
    EatInTable& deck = AddTable(preferred, 2, TableState::DeckChair);
    StartLevel();

    const int e = WaitingForChair({Area::Area3, Area::Area2, Area::Area1});
    // A wrong area and a visible bubble are planted beforehand, so the checks below prove that
    // seating replaces the one and clears the other.
    World().Add<AreaCom>(e).area = Area::Area1;
    CustomerOf(e).ShowBubbleText("No Seat!");
    Frames(1);

    EatInChair* first = deck.GetChairs()[0];
    EXPECT_EQ(World().Get<WaitChair>(e).chair.Get(), first) << "listed area order wins, not distance";
    EXPECT_EQ(World().Get<Chair>(e).chair.Get(), first);
    EXPECT_EQ(World().Get<AreaCom>(e).area, Area::Area2) << "overwritten with the chair's area";
    // The tag follows the table's tableState: DeckChair for this table, TableChair for the plain
    // one that the third customer gets.
    EXPECT_TRUE(World().Has<DeckChair>(e));
    EXPECT_FALSE(World().Has<TableChair>(e));
    EXPECT_EQ(first->GetChairState(), ChairState::HasCustomer);
    EXPECT_EQ(first->CurCustomer(), &CustomerOf(e));
    EXPECT_EQ(CustomerOf(e).bubbleText, "") << "the bubble is hidden";

    // Both wait in the same frame with one deck chair left. The earlier customer takes it, and the
    // later one falls through to Area1, so a chair taken during a run is already gone for the next
    // customer in that run.
    const int second = WaitingForChair({Area::Area2, Area::Area1});
    const int third = WaitingForChair({Area::Area2, Area::Area1});
    Frames(1);
    EXPECT_EQ(World().Get<Chair>(second).chair.Get(), deck.GetChairs()[1]) << "a taken chair is not offered again";
    EXPECT_EQ(World().Get<Chair>(third).chair.Get(), nearTable.GetChairs()[0]);
    EXPECT_TRUE(World().Has<TableChair>(third));
}

TEST_F(SeatsTest, ADirtyTableOffersNoChairAndABigEaterHidesUntilOneFrees) {
    AreaProp& area = AddArea(Area::Area1);
    EatInTable& table = AddTable(area, 1);
    StartLevel();
    // Set after AddTable, which leaves the table clean, so this one flag is what blocks the seat.
    table.isDirty = true;

    // The ordinary customer is created first on purpose: with a single chair for two, the big
    // eater getting it below cannot be put down to creation order.
    const int customer = WaitingForChair({Area::Area1});
    const int bigEater = WaitingForChair({Area::Area1});
    World().Add<FattyBoy>(bigEater);
    Frames(2);
    EXPECT_FALSE(World().Get<WaitChair>(customer).chair);
    EXPECT_EQ(CustomerOf(customer).bubbleText, WaitChairSystem::NoSeatText);
    EXPECT_FALSE(CustomerOf(bigEater).Owner().ActiveSelf());
    EXPECT_EQ(CustomerOf(bigEater).bubbleText, "") << "a big eater shows no text";

    table.isDirty = false;
    Frames(1);
    EXPECT_TRUE(CustomerOf(bigEater).Owner().ActiveSelf());
    EXPECT_EQ(World().Get<Chair>(bigEater).chair.Get(), table.GetChairs()[0]) << "big eaters are seated first";
    EXPECT_FALSE(World().Get<WaitChair>(customer).chair);
}

// While the floor grass needs cutting.
class GrassyWaitChairSystem : public WaitChairSystem {
protected:
    bool GrassNeedCut() const override { return true; }
};

TEST_F(SeatsTest, WhileTheGrassNeedsCuttingNobodySitsAndNoSeatIsNotShownAgainAfterwards) {
    AreaProp& area = AddArea(Area::Area1);
    EatInTable& table = AddTable(area, 1);
    StartLevel();
    table.isDirty = true;
    // Both systems are run by hand, and no frame is ticked once the customer waits, so the world's
    // own systems cannot seat it or change its text in between.
    WaitChairSystem plain;
    GrassyWaitChairSystem grassy;
    plain.Init(World());
    grassy.Init(World());

    const int e = WaitingForChair({Area::Area1});
    plain.Run(World());
    EXPECT_EQ(CustomerOf(e).bubbleText, WaitChairSystem::NoSeatText);

    // With the table clean again, the grass is the one thing left that can keep the customer
    // standing. The second run shows that the text stays put when the check repeats.
    table.isDirty = false;
    grassy.Run(World());
    grassy.Run(World());
    EXPECT_EQ(CustomerOf(e).bubbleText, WaitChairSystem::MuchGrassText);
    EXPECT_FALSE(World().Get<WaitChair>(e).chair) << "a free chair is not taken while the grass is long";
    EXPECT_EQ(table.GetChairs()[0]->GetChairState(), ChairState::Clean);

    table.isDirty = true;
    plain.Run(World());
    EXPECT_EQ(CustomerOf(e).bubbleText, WaitChairSystem::MuchGrassText) << "No Seat! is shown once per customer";
}

// [SECTION] choosing the customer's kind

TEST_F(SeatsTest, ACustomerJoiningATableTakesTheKindOfThePartnerAlreadySeated) {
    AreaProp& area = AddArea(Area::Area1);
    EatInTable& table = AddTable(area, 3);
    StartLevel();
    // A reference to the live configuration: the assignments below change the odds the machine
    // draws with.
    auto& npc = Config::GamePlayConfig().NpcConfig();

    npc.orderCustomerCreateProb = 0;
    const int counterCustomer = Chaired(*table.GetChairs()[1], Area::Area1);
    // At 1 a draw would make this customer order at the table, so the missing TableOrder shows
    // that the partner decided.
    npc.orderCustomerCreateProb = 1;
    const int joining = Chaired(*table.GetChairs()[0], Area::Area1);
    EXPECT_FALSE(World().Has<TableOrder>(joining)) << "follows the seated counter customer, no draw";

    // Gives the seated partners different kinds: chair 0 now orders at the table while chair 1
    // does not. Chair 1 was taken earlier, so the follower matching chair 0 shows that chair
    // position counts, not time of arrival. The odds of 0 rule out a lucky draw.
    World().Add<TableOrder>(joining);
    npc.orderCustomerCreateProb = 0;
    const int follower = Chaired(*table.GetChairs()[2], Area::Area1);
    EXPECT_FALSE(World().Has<TableOrder>(counterCustomer));
    EXPECT_TRUE(World().Has<TableOrder>(follower)) << "the first seated partner in chair order decides";
    EXPECT_TRUE(World().Has<WaitOtherCustomer>(follower));
}

TEST_F(SeatsTest, TheFirstCustomerAtATableOrdersThereOnlyOnceTheAreasOrderBuildsAreBuilt) {
    AreaProp& locked = AddArea(Area::Area1);
    locked.canOrderCustomerBuildIdList = {4242};  // not a build spot of this level, so never built
    AreaProp& open = AddArea(Area::Area2);
    EatInTable& lockedTable = AddTable(locked, 1);
    EatInTable& openTable = AddTable(open, 1);
    StartLevel();
    // Certain odds and single-chair tables leave no room for chance or for a partner's influence,
    // so the list of required builds alone separates the two customers.
    Config::GamePlayConfig().NpcConfig().orderCustomerCreateProb = 1;

    EXPECT_FALSE(World().Has<TableOrder>(Chaired(*lockedTable.GetChairs()[0], Area::Area1)));
    EXPECT_TRUE(World().Has<TableOrder>(Chaired(*openTable.GetChairs()[0], Area::Area2))) << "no builds listed";
}

// [SECTION] food at the chair

TEST_F(SeatsTest, AServedCustomerIsFedOnceItsChairHoldsEveryNeedAndACountOfZeroStillWantsOne) {
    AreaProp& area = AddArea(Area::Area1);
    EatInTable& table = AddTable(area, 2);
    StartLevel();
    struct Case {
        std::string name;
        bool together;
    };
    for (const Case& c : std::vector<Case>{{"alone", false}, {"with partners", true}}) {
        SCOPED_TRACE(c.name);
        // Each case has a chair of its own, since food stored for the first customer would
        // otherwise count towards the second one's needs.
        EatInChair& chair = *table.GetChairs()[c.together ? 1 : 0];
        const int e = NewCustomer({Area::Area1});
        World().Add<TableOrder>(e);
        if (c.together) World().Add<WaitOtherCustomer>(e);
        World().Add<Chair>(e).chair.Reset(&chair);
        chair.AddCustomer(CustomerOf(e));
        // Cola at 0 and Hamburger at 2: two hamburgers meet the second entry, but the wait ends
        // only when one Cola is there too.
        CustomerOf(e).needDic = {{ItemType::Cola, 0}, {ItemType::Hamburger, 2}};
        World().Add<WaitFood>(e);
        Frames(1);
        EXPECT_TRUE(World().Get<WaitFood>(e).isStart);
        EXPECT_FALSE(World().Get<WaitFood>(e).isFullFillFood);
        if (c.together) {
            // The earlier customer's chair already holds its two hamburgers, and the total of 2
            // equals this customer's need.
            EXPECT_EQ(table.totalRemainingNeeds[ItemType::Hamburger], 2) << "the table's bubble is refreshed";
        }

        Put(chair, ItemType::Hamburger, 2);
        Frames(1);
        EXPECT_FALSE(World().Get<WaitFood>(e).isFullFillFood) << "the Cola entry of count 0 still wants one";
        Put(chair, ItemType::Cola, 1);
        Frames(1);
        EXPECT_TRUE(World().Get<WaitFood>(e).isFullFillFood);
    }
}

TEST_F(SeatsTest, PuttingFoodOnTheChairMovesTheWholeCarrierAndAnEmptyOneIsDoneAtOnce) {
    AreaProp& area = AddArea(Area::Area1);
    EatInTable& table = AddTable(area, 2);
    StartLevel();
    const auto putting = [&](EatInChair& chair) {
        const int e = NewCustomer({Area::Area1});
        World().Add<Chair>(e).chair.Reset(&chair);
        // The timer starts at the full interval, so the first step is due at once instead of an
        // interval later.
        World().Add<PutOnFood>(e).timer = Designer::WITHDRAW_INTERVAL;
        return e;
    };

    const int emptyHanded = putting(*table.GetChairs()[0]);
    Frames(1, 0.02f);
    EXPECT_TRUE(World().Get<PutOnFood>(emptyHanded).putComplete);

    // Not made through the helper above, because the hands must be filled before the PutOnFood
    // component starts the transfer.
    const int e = NewCustomer({Area::Area1});
    Carrier& hands = *CustomerOf(e).carrier.Get();
    Frames(1, 0.02f);  // the fresh customer's emptying request is served first
    hands.Store(&NewItem(ItemType::Cola));
    hands.Store(&NewItem(ItemType::Hamburger));
    // Ten frames with no chair given prove that the earlier emptying request is spent: both items
    // are still held, so what leaves the hands later is due to PutOnFood.
    Frames(10, 0.02f);
    ASSERT_EQ(hands.Count(), 2);
    EatInChair& chair = *table.GetChairs()[1];
    World().Add<Chair>(e).chair.Reset(&chair);
    World().Add<PutOnFood>(e).timer = Designer::WITHDRAW_INTERVAL;
    // One frame is too short to finish with two items; the 0.4 s that follow are enough to move
    // both and then report completion.
    Frames(1, 0.02f);
    EXPECT_FALSE(World().Get<PutOnFood>(e).putComplete);
    Frames(20, 0.02f);
    EXPECT_TRUE(World().Get<PutOnFood>(e).putComplete);
    EXPECT_EQ(chair.Count(), 2);
    EXPECT_EQ(hands.Count(), 0);
}

}  // namespace
