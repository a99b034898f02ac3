/*
 * Tests the state machine that takes a customer from the line to a chair, through the meal and out
 * again. Each state has a record component with a flag: the machine waits for the flag, swaps the
 * record for that of the next state and changes the state value. The first tests set the flags by
 * hand and run only the machine, so each transition is seen alone. The later ones use spawned
 * customers to check how the kind of customer is chosen, with and without a tutorial, and how a
 * pooled customer is reused.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/MissingComponentError.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/CustomerStateChangeSystem.h"
#include "game/config/GamePlayConfig.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/SpawnManager.h"
#include "game/stations/Designer.h"
#include "game/stations/EatInChair.h"
#include "game/tutorial/Tutorial.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace Project::GamePlay::Ecs;
using State = EatInSystem::Customer_EatInState;
using Helper = Project::Helper::EcsComponentHelper::CustomerHelper;
using W = engine::ecs::World;

// The kinds differ only in their tags: Counter has none, TableOrder has the component of that
// name, and Together has WaitOtherCustomer as well. The machine reads these tags to choose between
// next states.
enum class Kind { Counter, TableOrder, Together };

// One transition of the machine. The test calls enter, checks that the state holds, calls
// complete, and then compares the state with to and asks arrived about the components.
struct Row {
    std::string name;
    State from;
    Kind kind;
    std::function<void(W&, int)> enter;     // the state's record, not yet complete
    std::function<void(W&, int)> complete;  // what the worker sets
    State to;
    std::function<bool(W&, int)> arrived;   // the next state's record is there, the old one gone
};

class CustomerStateMachineTest : public CustomerTest {
protected:
    // Builds a bare entity without a spawned customer object behind it. The record that belongs to
    // the state is not added; the caller has to do that before the next step, or the machine
    // throws.
    int NewCustomer(State state, Kind kind) {
        W& world = World();
        const int e = world.NewEntity();
        world.Add<Customer>(e);
        world.Add<CustomerState>(e).state = state;
        world.Add<Chair>(e);
        world.Add<Animator>(e);
        if (kind != Kind::Counter) world.Add<TableOrder>(e);
        if (kind == Kind::Together) world.Add<WaitOtherCustomer>(e);
        return e;
    }
    // Only the machine runs, not a whole frame, so no other system sets a flag or removes a record
    // between the checks. The machine has to be initialised first.
    void Step() { machine.Run(World()); }

    CustomerStateChangeSystem machine;
    EatInSystem::EatInChair* chair = nullptr;
};

TEST_F(CustomerStateMachineTest, EachStateWaitsForItsFlagThenMovesOnByTheTable) {
    machine.Init(World());
    chair = &engine::SceneObject::Create("Chair").AddComponent<EatInSystem::EatInChair>();
    // A local copy can be captured by value in the row below; the member itself could only be
    // reached by capturing this.
    auto* chairPtr = chair;
    // Counter customers get their food, pay, walk to the chair, put the food on the table, sit and
    // eat. Those eating together pay right after their needs are made, sit before the food comes,
    // and wait for their partners after sitting and again after being served. A table order
    // customer alone skips both waits. The line record outlives the first transition; paying adds
    // RemoveInLine. Trash is produced only where a seated counter customer starts to eat.
    const std::vector<Row> rows = {
        {"line called", State::MovingToTheCounter, Kind::Counter,
         [](W& w, int e) { w.Add<InLine>(e); }, [](W& w, int e) { w.Get<InLine>(e).atLineUpFirst = true; },
         State::WaitForCleanChair,
         [](W& w, int e) { return w.Has<WaitChair>(e) && !w.Get<WaitChair>(e).chair && w.Has<InLine>(e); }},
        {"chair found", State::WaitForCleanChair, Kind::Counter, [](W& w, int e) { w.Add<WaitChair>(e); },
         [chairPtr](W& w, int e) { w.Get<WaitChair>(e).chair.Reset(chairPtr); }, State::WaitForCreateNeed,
         [](W& w, int e) { return w.Has<WaitCreatNeed>(e) && !w.Has<WaitChair>(e); }},
        {"needs made, counter", State::WaitForCreateNeed, Kind::Counter, [](W& w, int e) { w.Add<WaitCreatNeed>(e); },
         [](W& w, int e) { w.Get<WaitCreatNeed>(e).creatNeedComplete = true; }, State::WaitForFoodEnough,
         [](W& w, int e) { return w.Has<WaitFood>(e) && !w.Has<WaitCreatNeed>(e); }},
        {"needs made, table order", State::WaitForCreateNeed, Kind::Together, [](W& w, int e) { w.Add<WaitCreatNeed>(e); },
         [](W& w, int e) { w.Get<WaitCreatNeed>(e).creatNeedComplete = true; }, State::WaitForCashing,
         [](W& w, int e) { return w.Has<Pay>(e) && !w.Has<WaitCreatNeed>(e); }},
        {"food, counter", State::WaitForFoodEnough, Kind::Counter, [](W& w, int e) { w.Add<WaitFood>(e); },
         [](W& w, int e) { w.Get<WaitFood>(e).isFullFillFood = true; }, State::WaitForCashing,
         [](W& w, int e) { return w.Has<Pay>(e) && !w.Has<WaitFood>(e); }},
        {"food, together", State::WaitForFoodEnough, Kind::Together, [](W& w, int e) { w.Add<WaitFood>(e); },
         [](W& w, int e) { w.Get<WaitFood>(e).isFullFillFood = true; }, State::WaitForPartnerToEat,
         [](W& w, int e) { return w.Has<WaitForPartnerToEat>(e) && !w.Has<WaitFood>(e); }},
        {"food, table order alone", State::WaitForFoodEnough, Kind::TableOrder, [](W& w, int e) { w.Add<WaitFood>(e); },
         [](W& w, int e) { w.Get<WaitFood>(e).isFullFillFood = true; }, State::Eat,
         [](W& w, int e) { return w.Has<Eat>(e) && !w.Has<ProduceTrash>(e) && !w.Has<WaitFood>(e); }},
        {"paid", State::WaitForCashing, Kind::Counter, [](W& w, int e) { w.Add<Pay>(e); },
         [](W& w, int e) { w.Get<Pay>(e).payDone = true; }, State::MoveToChair,
         [](W& w, int e) { return w.Has<MoveToChair>(e) && w.Has<RemoveInLine>(e) && !w.Has<Pay>(e); }},
        {"at chair, counter", State::MoveToChair, Kind::Counter, [](W& w, int e) { w.Add<MoveToChair>(e); },
         [](W& w, int e) { w.Get<MoveToChair>(e).isArrived = true; }, State::PutOnFood,
         [](W& w, int e) {
             // The timer starts at the full interval. Exact comparison works because the value is
             // assigned and has not been counted yet.
             return w.Has<PutOnFood>(e) && w.Get<PutOnFood>(e).timer == Designer::WITHDRAW_INTERVAL && !w.Has<MoveToChair>(e);
         }},
        {"at chair, table order", State::MoveToChair, Kind::Together, [](W& w, int e) { w.Add<MoveToChair>(e); },
         [](W& w, int e) { w.Get<MoveToChair>(e).isArrived = true; }, State::Sit,
         [](W& w, int e) { return w.Has<Sit>(e) && !w.Has<MoveToChair>(e); }},
        {"food put on", State::PutOnFood, Kind::Counter, [](W& w, int e) { w.Add<PutOnFood>(e); },
         [](W& w, int e) { w.Get<PutOnFood>(e).putComplete = true; }, State::Sit,
         [](W& w, int e) { return w.Has<Sit>(e) && !w.Has<PutOnFood>(e); }},
        {"seated, counter", State::Sit, Kind::Counter, [](W& w, int e) { w.Add<Sit>(e); },
         [](W& w, int e) { w.Get<Sit>(e).isComplete = true; }, State::Eat,
         [](W& w, int e) { return w.Has<Eat>(e) && w.Has<ProduceTrash>(e) && !w.Has<Sit>(e); }},
        {"seated, together", State::Sit, Kind::Together, [](W& w, int e) { w.Add<Sit>(e); },
         [](W& w, int e) { w.Get<Sit>(e).isComplete = true; }, State::WaitForPartnerToSitDown,
         [](W& w, int e) { return w.Has<WaitForPartnerToSitDown>(e) && !w.Has<Sit>(e); }},
        {"seated, table order alone", State::Sit, Kind::TableOrder, [](W& w, int e) { w.Add<Sit>(e); },
         [](W& w, int e) { w.Get<Sit>(e).isComplete = true; }, State::WaitForFoodEnough,
         [](W& w, int e) { return w.Has<WaitFood>(e) && !w.Has<Sit>(e); }},
        {"eaten", State::Eat, Kind::Counter, [](W& w, int e) { w.Add<Eat>(e); },
         [](W& w, int e) { w.Get<Eat>(e).eatComplete = true; }, State::Leave,
         [](W& w, int e) { return w.Has<Leave>(e) && !w.Has<Eat>(e); }},
        {"woken", State::Sleep, Kind::Counter, [](W& w, int e) { w.Add<Sleep>(e); },
         [](W& w, int e) { w.Get<Sleep>(e).isComplete = true; }, State::Leave,
         [](W& w, int e) { return w.Has<Leave>(e) && !w.Has<Sleep>(e); }},
        {"left", State::Leave, Kind::Counter, [](W& w, int e) { w.Add<Leave>(e); },
         [](W& w, int e) { w.Get<Leave>(e).isComplete = true; }, State::None,
         [](W& w, int e) { return w.Has<Destroy>(e) && !w.Has<Leave>(e); }},
        {"partners seated", State::WaitForPartnerToSitDown, Kind::Together,
         [](W& w, int e) { w.Add<WaitForPartnerToSitDown>(e); },
         [](W& w, int e) { w.Get<WaitForPartnerToSitDown>(e).isComplete = true; }, State::WaitForFoodEnough,
         [](W& w, int e) { return w.Has<WaitFood>(e) && !w.Has<WaitForPartnerToSitDown>(e); }},
        {"partners served", State::WaitForPartnerToEat, Kind::Together,
         [](W& w, int e) { w.Add<WaitForPartnerToEat>(e); },
         [](W& w, int e) { w.Get<WaitForPartnerToEat>(e).isComplete = true; }, State::Eat,
         [](W& w, int e) { return w.Has<Eat>(e) && !w.Has<WaitForPartnerToEat>(e); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        W& w = World();
        // Each row uses a new entity, and those of earlier rows stay in the world. They rest in
        // their next state with its flag unset, so later steps leave them there; had a transition
        // failed to add the new record, a later step would throw.
        const int e = NewCustomer(row.from, row.kind);
        row.enter(w, e);
        Step();
        // The second run without the flag shows that the number of runs alone does not move the
        // customer on.
        Step();
        EXPECT_EQ(w.Get<CustomerState>(e).state, row.from) << "moved on before its flag was set";
        row.complete(w, e);
        // One run is enough: the state value and the components change together.
        Step();
        EXPECT_EQ(w.Get<CustomerState>(e).state, row.to);
        EXPECT_TRUE(row.arrived(w, e));
    }
}

TEST_F(CustomerStateMachineTest, NoneAndBigEatersAreLeftAlone) {
    machine.Init(World());
    // This customer has no record at all, so the run also shows that None looks for none and does
    // not throw.
    const int idle = NewCustomer(State::None, Kind::Counter);
    const int bigEater = NewCustomer(State::MovingToTheCounter, Kind::Counter);
    World().Add<FattyBoy>(bigEater);
    // The flag is set, which would send any other customer on to WaitForCleanChair. The FattyBoy
    // tag alone keeps this one in place.
    World().Add<InLine>(bigEater).atLineUpFirst = true;
    Step();
    EXPECT_EQ(World().Get<CustomerState>(idle).state, State::None);
    EXPECT_EQ(World().Get<CustomerState>(bigEater).state, State::MovingToTheCounter);
}

TEST_F(CustomerStateMachineTest, AStateWithoutItsRecordRaisesTheMissingComponentError) {
    machine.Init(World());
    // NewCustomer sets the state but adds no Pay record, so the machine fails loudly instead of
    // skipping the customer.
    NewCustomer(State::WaitForCashing, Kind::Counter);
    EXPECT_THROW(Step(), engine::ecs::MissingComponentError);
}

TEST_F(CustomerStateMachineTest, TrashIntervalSplitsTheMealAndZeroTrashMakesItInfinite) {
    const int e = NewCustomer(State::Eat, Kind::Counter);
    // A meal of 6 with 3 pieces of trash gives 6 / 3 = 2 between pieces.
    EXPECT_FLOAT_EQ(Helper::AddProduceTrashComponent(e, 6, 3).trashInterval, 2);
    // With no trash the interval is infinite, so a timer never reaches it and no special case is
    // needed.
    EXPECT_TRUE(std::isinf(Helper::AddProduceTrashComponent(e, 6, 0).trashInterval));
}

}  // namespace

namespace {

// Tests the choice of kind, which the machine makes when a customer with a chair leaves
// WaitForCleanChair. The customers are really spawned, because the tutorial keeps a reference to
// the customer object.
class CustomerTypeTest : public CustomerStateMachineTest {
protected:
    // A spawned customer given a chair, after the state machine has picked its kind.
    int ChairedCustomer() {
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
        // Sets the state directly so that the customer skips the line. The chair is already in its
        // record, so a single step makes the choice.
        World().Get<CustomerState>(e).state = State::WaitForCleanChair;
        World().Add<Chair>(e);
        World().Add<WaitChair>(e).chair.Reset(chair);
        Step();
        EXPECT_EQ(World().Get<CustomerState>(e).state, State::WaitForCreateNeed);
        return e;
    }
    void SetUp() override {
        CustomerStateMachineTest::SetUp();
        machine.Init(World());
        chair = &engine::SceneObject::Create("Chair").AddComponent<EatInSystem::EatInChair>();
        // A probability of 1 makes the draw certain, so each test starts from a known result and
        // sets 0 where it wants the opposite.
        Config::GamePlayConfig().NpcConfig().orderCustomerCreateProb = 1;
    }
};

TEST_F(CustomerTypeTest, WithoutATutorialEveryDrawnTableOrderCustomerEatsWithItsPartners) {
    const int e = ChairedCustomer();
    EXPECT_TRUE(World().Has<TableOrder>(e));
    EXPECT_TRUE(World().Has<WaitOtherCustomer>(e));
    // The configuration is read again for each customer, so the new value applies to the next one
    // without initialising the machine again.
    Config::GamePlayConfig().NpcConfig().orderCustomerCreateProb = 0;
    const int counterCustomer = ChairedCustomer();
    EXPECT_FALSE(World().Has<TableOrder>(counterCustomer));
    EXPECT_FALSE(World().Has<WaitOtherCustomer>(counterCustomer));
}

TEST_F(CustomerTypeTest, TheTutorialMakesExactlyOneOrderCustomerOnceItsBuildIsDoneAndNoneBefore) {
    // The component only has to exist to change the choice: the probability is still 1 here, yet
    // the customer below stays a counter customer.
    auto& tutorial = engine::SceneObject::Create("Tutorial").AddComponent<Tutorial>();
    ASSERT_EQ(Tutorial::Instance(), &tutorial);
    EXPECT_FALSE(World().Has<TableOrder>(ChairedCustomer())) << "no random kind before the tutorial customer";

    Tutorial::SetIsTutorialOrderBuildCompolete(true);
    // With a probability of 0 the draw cannot produce an order customer, so the one below must
    // come from the tutorial.
    Config::GamePlayConfig().NpcConfig().orderCustomerCreateProb = 0;
    const int chosen = ChairedCustomer();
    EXPECT_TRUE(World().Has<TableOrder>(chosen));
    EXPECT_TRUE(World().Has<WaitOtherCustomer>(chosen));
    EXPECT_EQ(tutorial.tutorialOrderCustomer.Get(), World().Get<Customer>(chosen).customer.Get());
    // The build flag is used up by this customer and the done flag is set, which keeps the
    // tutorial from making a second one. Both are also stored in PlayerPrefs as 0 and 1.
    EXPECT_FALSE(Tutorial::IsTutorialOrderBuildCompolete());
    EXPECT_TRUE(Tutorial::CreateTutorialOrderCustomerDone());
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialOrderBuild"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CreateTutorialOrderCustomerDone"), 1);

    // The probability is still 0, so the draw now gives a counter customer, and the tutorial no
    // longer interferes.
    EXPECT_FALSE(World().Has<TableOrder>(ChairedCustomer())) << "afterwards the draw decides again";
}

TEST_F(CustomerTypeTest, APooledCustomerComesBackWithAFreshEntity) {
    const int first = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
    // The handle is kept as well as the number, because the second entity may be given the same
    // number and the number alone could not show that the first one is gone.
    const engine::ecs::EntityHandle oldHandle = World().Handle(first);
    EatInSystem::Customer_EatIn* customer = World().Get<Customer>(first).customer.Get();
    World().Get<CustomerState>(first).state = State::Leave;
    World().Add<Leave>(first).isComplete = true;
    // Whole frames run here instead of the machine alone, since the entity also has to be
    // destroyed and the customer object returned to the pool.
    Frames(2);
    EXPECT_FALSE(World().IsAlive(oldHandle));
    const int second = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({1, 0, 2}, nullptr, {});
    // The rest of the test is about reuse, so it stops here if a different object was handed out.
    ASSERT_EQ(World().Get<Customer>(second).customer.Get(), customer) << "taken from the pool";
    EXPECT_EQ(World().Get<CustomerState>(second).state, State::None);
    // The reused object must point to its new entity; with the old number it would act on an
    // entity that no longer belongs to it.
    EXPECT_EQ(customer->EntityId(), second);
    EXPECT_FALSE(World().Has<Leave>(second));
}

}  // namespace
