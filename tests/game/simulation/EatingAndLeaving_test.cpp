/*
 * Checks the eat-in part of a customer's visit: walking to the chair, sitting, waiting for
 * partners, eating, sleeping and leaving. Typically a test builds a table, seats a customer entity
 * on a chair, adds the record that starts one step and runs frames of a fixed length. The outcome
 * is read from flags and timers in that record and from what changed on the chair, the table's
 * pile or the animator. Time is counted in frames, so the number and length of frames before a
 * check are part of what is tested.
 */
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/config/SundryConfig.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/CustomerStateChangeSystem.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/SleepEventHandle.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/EatInChair.h"
#include "game/stations/EatInTable.h"
#include "game/stations/MoneyBurst.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace Project::GamePlay::Ecs;
using EatInSystem::ChairState;
using EatInSystem::EatInChair;
using EatInSystem::EatInTable;
using Helper = Project::Helper::EcsComponentHelper::CustomerHelper;

constexpr float kFrame = 0.25f;  // exact in binary, so eating times add up without rounding

// Tables that are not part of a level, and customers in state None so that only the systems under test
// act on their records.
class SeatedTest : public CustomerTest {
protected:
    // The CustomerManager exists but has its spawning paused, so the customers on the chairs are
    // the ones a test puts there through Seated.
    void SetUp() override {
        CustomerTest::SetUp();
        engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>().PauseSpawn(true);
    }

    // Builds a table with its own trash pile and chairCount chairs, then readies it with
    // InitCleanTable. The object stays inactive until the pile and the chairs are linked, so
    // nothing that reacts to activation meets a half-built table. Each call makes a separate
    // table, which lets looped cases start from an empty pile.
    EatInTable& MakeTable(int chairCount, int chairTrashCount = 0) {
        engine::SceneObject& object = engine::SceneObject::Create("Table");
        object.SetActive(false);
        auto& table = object.AddComponent<EatInTable>();
        table.chairTrashCount = chairTrashCount;
        auto& pile = engine::SceneObject::Create("Pile", &object).AddComponent<EatInSystem::EatInTableStorage>();
        pile.trashItemTypes = {ItemType::DirtyDish};
        // Room for 50 is far above the four pieces of the largest trash case, so capacity does not
        // cut a count short.
        pile.maxCapacity = 50;
        table.storage.Reset(&pile);
        for (int i = 0; i < chairCount; ++i) {
            engine::SceneObject& chairObject = engine::SceneObject::Create("Chair" + std::to_string(i), &object);
            auto& chair = chairObject.AddComponent<EatInChair>();
            chair.maxCapacity = 20;
            // The standing point is an object of its own, so the walking test can turn it without
            // turning the chair.
            chair.moveToTrans.Reset(&engine::SceneObject::Create("MoveTo", &chairObject));
            table.chairs.emplace_back(&chair);
        }
        object.SetActive(true);
        table.InitCleanTable();
        Frames(1);
        return table;
    }
    // A customer sitting on the chair.
    int Seated(EatInChair& chair) {
        // The link is needed in both directions: the Chair record leads from the entity to the
        // chair, and AddCustomer leads from the chair back to the customer. TableChair marks an
        // ordinary seat, which the pose test swaps for other kinds. No step such as Sit or Eat is
        // added here, so each test starts the one it wants.
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {Area::Area1});
        World().Add<Chair>(e).chair.Reset(&chair);
        World().Add<TableChair>(e);
        chair.AddCustomer(CustomerOf(e));
        return e;
    }
    EatInSystem::Customer_EatIn& CustomerOf(int e) { return *World().Get<Customer>(e).customer.Get(); }
    // Stores separate new items. Callers stay far below the chair's capacity of 20, as the largest
    // meal is four.
    void Put(EatInChair& chair, ItemType type, int count) {
        for (int i = 0; i < count; ++i) chair.Store(&NewItem(type));
    }

    // Runs one waiting step, given as TWait, on a table with two chairs. The first customer starts
    // waiting but must stay incomplete while the second chair is empty. Once the second customer
    // has the same records, a single frame completes both, so the release reaches the earlier
    // guest as well as the one who came last.
    template <class TWait>
    void ExpectTheLastPartnerToReleaseTheTable() {
        EatInTable& table = MakeTable(2);
        const auto waiting = [&](EatInChair& chair) {
            const int e = Seated(chair);
            World().Add<TableOrder>(e);
            World().Add<WaitOtherCustomer>(e);
            World().Add<TWait>(e);
            return e;
        };
        const int first = waiting(*table.GetChairs()[0]);
        // Several frames pass so that a wait which ends by itself after a frame or two would be
        // caught.
        Frames(4);
        EXPECT_TRUE(World().Get<TWait>(first).isStart);
        EXPECT_FALSE(World().Get<TWait>(first).isComplete) << "the other chair is still empty";

        const int last = waiting(*table.GetChairs()[1]);
        Frames(1);
        EXPECT_TRUE(World().Get<TWait>(first).isComplete);
        EXPECT_TRUE(World().Get<TWait>(last).isComplete);
    }
};

// [SECTION] sitting down

TEST_F(SeatedTest, ACustomerSitsInThePoseOfItsSeatAndIsSeatedAfterOneAndAHalfSeconds) {
    // tag changes the seat kind after Seated has already added TableChair, so the other cases
    // delete that record first; otherwise the entity would have two seat kinds at once. pose is
    // the animator bool expected for that kind.
    struct Case {
        std::string name;
        std::function<void(engine::ecs::World&, int)> tag;
        std::string_view pose;
    };
    const std::vector<Case> cases = {
        {"table", [](engine::ecs::World&, int) {}, "NormalSitChair"},
        {"deck chair", [](engine::ecs::World& w, int e) { w.Delete<TableChair>(e); w.Add<DeckChair>(e); }, "PoolLieChair"},
        {"pool table", [](engine::ecs::World& w, int e) { w.Delete<TableChair>(e); w.Add<PoolTableChair>(e); }, "PoolSitChair"},
        {"in water", [](engine::ecs::World& w, int e) { w.Delete<TableChair>(e); w.Add<InWaterTableChair>(e); }, "InWaterIdle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EatInTable& table = MakeTable(1);
        const int e = Seated(*table.GetChairs()[0]);
        // The seat kind is settled before Sit is added, since the matching pose is expected after
        // Sit's very first frame.
        c.tag(World(), e);
        World().Add<Sit>(e);
        Frames(1, kFrame);
        const engine::Animator& animator = *World().Get<Animator>(e).animator.Get();
        // TryGetParameter gives null for a parameter that was never set, so an untouched pose
        // counts as false instead of failing on the read.
        const auto isSet = [&animator](std::string_view name) {
            const auto* p = animator.TryGetParameter(engine::Animator::StringToHash(name));
            return p && p->boolValue;
        };
        EXPECT_TRUE(isSet("EnterSit"));
        EXPECT_TRUE(isSet(c.pose));
        // With the frame above this makes six frames, 6 x 0.25 = 1.5 s, and the sit must still be
        // open at that point. Two more frames bring it to 2 s, by when it has to be complete.
        Frames(5, kFrame);
        EXPECT_FALSE(World().Get<Sit>(e).isComplete);
        Frames(2, kFrame);
        EXPECT_TRUE(World().Get<Sit>(e).isComplete);
    }
}

// [SECTION] eating and trash

TEST_F(SeatedTest, AMealOfNItemsTakesThemAtTOverNDownToTAndLastsT) {
    // With N items left the next one goes at T / N. For four items that is 12 / 4 = 3, 12 / 3 = 4,
    // 12 / 2 = 6 and 12 / 1 = 12 seconds; a single item goes only at 12. These are whole multiples
    // of the 0.25 s frame, so the recorded times can be compared exactly.
    constexpr float T = 12;
    struct Case {
        int items;
        std::vector<float> times;
    };
    for (const Case& c : std::vector<Case>{{1, {T}}, {4, {T / 4, T / 3, T / 2, T}}}) {
        SCOPED_TRACE(std::to_string(c.items) + " items");
        EatInTable& table = MakeTable(1);
        EatInChair& chair = *table.GetChairs()[0];
        // The food goes onto the chair before AddEatComponent, which takes initialCount from what
        // lies there at that moment.
        Put(chair, ItemType::Hamburger, c.items);
        const int e = Seated(chair);
        EXPECT_EQ(Helper::AddEatComponent(e, T).initialCount, c.items) << "the meal is what lies on the chair";

        std::vector<float> eatenAt;
        // Sixty frames are 15 s, more than the 12 s meal, so the limit ends the loop only when the
        // meal fails to complete.
        for (int frame = 0; frame < 60 && !World().Get<Eat>(e).eatComplete; ++frame) {
            const int before = chair.Count();
            Frames(1, kFrame);
            // A drop in the chair's count marks an eaten item, and the timer after that frame is
            // its time. Two items vanishing in one frame would give a single entry and fail the
            // comparison.
            if (chair.Count() < before) eatenAt.push_back(World().Get<Eat>(e).eatTimer);
        }
        EXPECT_EQ(eatenAt, c.times);
        EXPECT_TRUE(World().Get<Eat>(e).eatComplete);
        EXPECT_FLOAT_EQ(World().Get<Eat>(e).eatTimer, T) << "the timer is never reset during the meal";
    }
}

// One piece appears at the start of the meal and one more after each interval of eating time /
// trash count. For 6 s and a count of 2 the interval is 3 s, giving pieces at the start, at 3 and
// at 6, three in all; a count of 3 gives the start, 2, 4 and 6. A count of 0 leaves just the first
// piece.
TEST_F(SeatedTest, AFullMealLeavesTrashCountPlusOneItemsOnTheTable) {
    for (const auto& [trashCount, expected] : std::vector<std::pair<int, int>>{{2, 3}, {3, 4}, {0, 1}}) {
        SCOPED_TRACE("trash count " + std::to_string(trashCount));
        EatInTable& table = MakeTable(1);
        EatInChair& chair = *table.GetChairs()[0];
        Put(chair, ItemType::Cola, 2);
        const int e = Seated(chair);
        Helper::AddEatComponent(e, 6);
        Helper::AddProduceTrashComponent(e, 6, static_cast<float>(trashCount));
        Frames(1, kFrame);
        EXPECT_EQ(table.storage->Count(), 1) << "the first item comes on the first eating frame";
        // In all 41 frames or 10.25 s pass, well beyond the 6 s meal, so the count also shows that
        // no trash is added after the meal.
        Frames(40, kFrame);
        ASSERT_TRUE(World().Get<Eat>(e).eatComplete);
        EXPECT_EQ(table.storage->Count(), expected);

        // The test removes only Eat; ProduceTrash has to disappear by itself on the next frame.
        World().Delete<Eat>(e);
        Frames(1, kFrame);
        EXPECT_FALSE(World().Has<ProduceTrash>(e)) << "ends with the meal";
    }
}

// The interval is eatTime divided by the chosen trash count. The chair's 4 gives 8 / 4 = 2 s and
// the customer's own 8 gives 8 / 8 = 1 s, so the result tells which source was used.
TEST_F(SeatedTest, ACounterCustomerTakesItsTrashCountFromTheChairUnlessToldOtherwise) {
    Config::SundryConfig().customerProduceTrash = true;
    // The test runs its own state machine by hand, once per case, and so sees a single state
    // change without frames passing in between.
    CustomerStateChangeSystem machine;
    machine.Init(World());
    for (const auto& [useChair, interval] : std::vector<std::pair<bool, float>>{{true, 2.0f}, {false, 1.0f}}) {
        SCOPED_TRACE(useChair ? "chair decides" : "customer decides");
        EatInTable& table = MakeTable(1, 4);
        const int e = Seated(*table.GetChairs()[0]);
        CustomerOf(e).eatTime = 8;
        CustomerOf(e).trashCount = 8;
        CustomerOf(e).useChairTrashCount = useChair;
        World().Get<CustomerState>(e).state = EatInSystem::Customer_EatInState::Sit;
        // Setting the flag directly skips the sitting time, so the one Run below can leave Sit and
        // add ProduceTrash.
        World().Add<Sit>(e).isComplete = true;
        machine.Run(World());
        ASSERT_TRUE(World().Has<ProduceTrash>(e));
        EXPECT_FLOAT_EQ(World().Get<ProduceTrash>(e).trashInterval, interval);
    }
}

// [SECTION] partners

TEST_F(SeatedTest, TableOrderPartnersWaitUntilTheLastOneSitsDown) {
    ExpectTheLastPartnerToReleaseTheTable<WaitForPartnerToSitDown>();
}

TEST_F(SeatedTest, TableOrderPartnersWaitUntilTheLastOneIsServed) {
    ExpectTheLastPartnerToReleaseTheTable<WaitForPartnerToEat>();
}

// [SECTION] walking to the chair and leaving

TEST_F(SeatedTest, ACustomerAtItsChairTurnsToTheSeatAndArrivesHalfASecondLater) {
    EatInTable& table = MakeTable(1);
    EatInChair& chair = *table.GetChairs()[0];
    // Turning the standing point by 90 degrees shows that targetDegree is taken from it and is not
    // just a default of 0.
    chair.moveToTrans->GetTransform().SetRotation(engine::Quat::Euler(0, 90, 0));
    const int e = Seated(chair);
    World().Add<MoveToChair>(e);
    Frames(2, 0.125f);  // the walk request, then the arrival at the standing point
    EXPECT_FLOAT_EQ(World().Get<Rotate>(e).targetDegree, 90);
    // Counted from the arrival, three frames are 0.375 s and too early, while five are 0.625 s and
    // past the half second.
    Frames(3, 0.125f);
    EXPECT_FALSE(World().Get<MoveToChair>(e).isArrived);
    Frames(2, 0.125f);
    EXPECT_TRUE(World().Get<MoveToChair>(e).isArrived);
}

// The first frame already frees the chair, long before Leave completes. The exit shares x and z
// with the customer, who starts at height 1.5, so the test depends on the wait and the drop to
// height 0 and not on a walking distance.
TEST_F(SeatedTest, ALeavingCustomerLeavesItsChairDirtyAndASecondLaterWalksToItsExitOnTheGround) {
    EatInTable& table = MakeTable(2);
    EatInChair& chair = *table.GetChairs()[0];
    const int e = Seated(chair);
    engine::SceneObject& exit = engine::SceneObject::Create("Exit");
    exit.GetTransform().SetPosition({2, 0, 3});
    CustomerOf(e).disablePoint.Reset(&exit);
    CustomerOf(e).Owner().GetTransform().SetPosition({2, 1.5f, 3});
    World().Add<Leave>(e);
    Frames(1, kFrame);
    EXPECT_EQ(chair.GetChairState(), ChairState::Dirty);
    EXPECT_EQ(chair.CurCustomer(), nullptr);
    EXPECT_FALSE(table.IsDirty()) << "the other chair is still clean";
    // Four frames in all are exactly 1 s and Leave is still open; after seven, 1.75 s, it must be
    // complete.
    Frames(3, kFrame);
    EXPECT_FALSE(World().Get<Leave>(e).isComplete);
    Frames(3, kFrame);
    EXPECT_TRUE(World().Get<Leave>(e).isComplete);
    EXPECT_FLOAT_EQ(CustomerOf(e).Owner().GetTransform().Position().y, 0);
}

// [SECTION] sleeping

TEST_F(SeatedTest, ASleeperWakesOnlyAfterThePlayerStaysPastTheWakeUpTimeAndPaysABurst) {
    // The value starts at 1 and the frames below must turn it to 0. The later read uses 1 as its
    // default, so a missing key cannot pass for 0.
    PlayerPrefs::SetInt("EmergentEvent_FristSleepCustomer", 1);
    EatInTable& table = MakeTable(1);
    const int e = Seated(*table.GetChairs()[0]);
    engine::SceneObject& marker = engine::SceneObject::Create("SleepMarker", &CustomerOf(e).Owner());
    auto& handle = marker.AddComponent<EmergentEvent::SleepEventHandle>();
    handle.wakeUpTime = 1;
    engine::SceneObject& arrow = engine::SceneObject::Create("Arrow", &marker);
    arrow.SetActive(false);
    handle.arrow.Reset(&arrow);
    World().Add<CustomerSleepEvent>(e).customerSleepHandle.Reset(&handle);
    World().Add<Sleep>(e);

    Frames(2, kFrame);
    EXPECT_TRUE(arrow.ActiveSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("EmergentEvent_FristSleepCustomer", 1), 0) << "the first sleeper is shown once";

    handle.isPlayerInRange = true;
    // Three frames in range are 0.75 s, short of wakeUpTime, so the count is under way when the
    // player steps away. One frame out of range must throw that progress away.
    Frames(3, kFrame);
    handle.isPlayerInRange = false;
    Frames(1, kFrame);
    EXPECT_FLOAT_EQ(World().Get<Sleep>(e).wakeUpTimer, 0) << "stepping away restarts the count";
    handle.isPlayerInRange = true;
    // Five frames in range leave the sleep open and the sixth ends it. That same frame hides the
    // arrow and creates the one MoneyBurst, which is why bursts are searched for both before and
    // after it.
    Frames(5, kFrame);
    EXPECT_FALSE(World().Get<Sleep>(e).isComplete) << "at the wake-up time, not past it";
    EXPECT_TRUE(engine::SceneObject::FindObjectsOfType<MoneyBurst>().empty());
    Frames(1, kFrame);
    EXPECT_TRUE(World().Get<Sleep>(e).isComplete);
    EXPECT_FALSE(arrow.ActiveSelf());
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<MoneyBurst>().size(), 1u);
}

// Covers a sleeper who is ended from outside instead of waking up. The customer object is reused,
// so a marker left among its children would turn up again with a later guest.
TEST_F(SeatedTest, EndingASleeperTakesItsWakeUpMarkerOffThePooledCustomer) {
    EatInTable& table = MakeTable(1);
    const int e = Seated(*table.GetChairs()[0]);
    EatInSystem::Customer_EatIn& customer = CustomerOf(e);
    engine::SceneObject& marker = engine::SceneObject::Create("SleepMarker", &customer.Owner());
    auto& handle = marker.AddComponent<EmergentEvent::SleepEventHandle>();
    World().Add<CustomerSleepEvent>(e).customerSleepHandle.Reset(&handle);
    // A Ref reads as false once its object is destroyed, whereas the plain reference must not be
    // used after that.
    engine::Ref<engine::SceneObject> markerRef(&marker);

    Helper::DisableCustomer(e, &customer);
    Frames(2, kFrame);
    EXPECT_FALSE(markerRef) << "the marker must not come back with the customer";
}

}  // namespace
