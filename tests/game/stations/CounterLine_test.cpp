/*
 * Tests the life of a counter's line: customers spawn into it, the cashier calls the one in front,
 * payment is taken, and those behind move up. Tests mostly pause the spawner and put customers
 * into the line by hand, so that order and arrival are known. Place in the line is the counter's
 * list of customers, while arrival and being called are recorded on the customer's own line
 * component. Payment tests build on the same fixture, and the last tests load the counter template
 * and unlock a counter.
 */
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/config/GamePlayConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/EventCenter.h"
#include "game/progression/LockObject.h"
#include "game/simulation/CustomerHelper.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/PaySystem.h"
#include "game/simulation/SpawnManager.h"
#include "engine/ecs/MissingComponentError.h"
#include "game/framework/Utilities.h"
#include "game/ui/CollectPop.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace Project::GamePlay::Ecs;
using State = EatInSystem::Customer_EatInState;
using Helper = Project::Helper::EcsComponentHelper::CustomerHelper;

// Frames are counted out in these tests because spawning and the cashier both work on timers. Who
// stands where is set by hand wherever a test depends on it.
class CounterLineTest : public CustomerTest {
protected:
    CustomerManager& Manager() {
        // Made on first use and kept, so that pausing and resuming within a test reach the same
        // manager.
        if (!manager) manager = &engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>();
        return *manager;
    }
    // A customer put into the counter's line by hand; `arrived`: it already stands at its point.
    int LineCustomer(Counter_Marvok& counter, bool arrived = true) {
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
        World().Get<CustomerState>(e).state = State::MovingToTheCounter;
        // A customer gets its InLine on arrival. Without it the customer still holds its place in
        // the list below but cannot be called.
        if (arrived) World().Add<InLine>(e).lineUpId = counter.EntityId();
        Line(counter).CustomerIds.push_back(World().Handle(e));
        return e;
    }
    void MarkPaid(int customer) {
        // Payment leaves RemoveInLine on the customer, and the line drops it when it next runs.
        // GetOrAdd makes this work whether or not the customer has arrived.
        World().GetOrAdd<InLine>(customer);
        World().GetOrAdd<RemoveInLine>(customer);
    }
    // Tests pass this collider straight to the trigger methods, so no physics contact has to
    // happen.
    engine::Collider& PlayerCollider() {
        auto& player = engine::SceneObject::Create("Player");
        player.SetTag("Player");
        return player.AddComponent<engine::BoxCollider>();
    }

    CustomerManager* manager = nullptr;
};

TEST_F(CounterLineTest, FirstTickSpawnsAtOnceAndEachTickAddsOneUpToEight) {
    Counter_Marvok& counter = MakeCounter();
    // The first customer comes without waiting out a spawn interval, so one frame is enough.
    Frames(1);
    ASSERT_EQ(Line(counter).LineLength(), 1);
    const int first = Line(counter).CustomerIds[0].id;
    EXPECT_EQ(World().Get<CustomerState>(first).state, State::MovingToTheCounter);
    EXPECT_TRUE(World().Has<MoveTo>(first));
    EXPECT_TRUE(World().Has<Customer>(first));
    // One customer per tick takes the line from 1 to 8. The extra tick after the loop proves the
    // limit.
    for (int expected = 2; expected <= 8; ++expected) {
        NextSpawnTick();
        EXPECT_EQ(Line(counter).LineLength(), expected);
    }
    NextSpawnTick();
    EXPECT_EQ(Line(counter).LineLength(), 8) << "a line holds at most eight";
}

TEST_F(CounterLineTest, AFullLineRefillsOneTickAfterAPaymentAndTheRestMoveUp) {
    Manager().PauseSpawn(true);
    Counter_Marvok& counter = MakeCounter();
    Frames(1);
    std::vector<int> ids;
    // Spawning is paused while the line is filled, so these eight are its only members and their
    // ids give the expected order.
    for (int i = 0; i < 8; ++i) ids.push_back(LineCustomer(counter));
    MarkPaid(ids[0]);
    Manager().PauseSpawn(false);

    NextSpawnTick();
    // Order within the tick matters: the line counts 8 and spawns nobody, then the paid customer
    // leaves and 7 remain. The free place is filled one tick later.
    ASSERT_EQ(Line(counter).LineLength(), 7) << "tested full before the paid customer left";
    EXPECT_EQ(Line(counter).CustomerIds[0].id, ids[1]);
    EXPECT_FALSE(World().Has<InLine>(ids[0]));
    EXPECT_FALSE(World().Has<RemoveInLine>(ids[0]));

    NextSpawnTick();
    ASSERT_EQ(Line(counter).LineLength(), 8);
    // Everyone moved up by one, so the last of the original eight is now at index 6 and the
    // newcomer stands behind it.
    EXPECT_EQ(Line(counter).CustomerIds[6].id, ids[7]);
}

TEST_F(CounterLineTest, WhileSpawningIsHeldPaidCustomersStillLeave) {
    Manager().PauseSpawn(true);
    Counter_Marvok& counter = MakeCounter();
    const int a = LineCustomer(counter);
    const int b = LineCustomer(counter);
    MarkPaid(a);
    // The pause holds back new customers only; a paid one must still leave, or the line would stay
    // blocked while it lasts.
    Frames(1);
    ASSERT_EQ(Line(counter).LineLength(), 1);
    EXPECT_EQ(Line(counter).CustomerIds[0].id, b);
}

TEST_F(CounterLineTest, AnUnbuiltCounterHasALineButSpawnsAndServesNobody) {
    Counter_Marvok& counter = MakeCounter(false, 0);
    Frames(1);
    ASSERT_TRUE(counter.isInit) << "a level without a tutorial initialises its counters at start";
    EXPECT_EQ(Line(counter).LineLength(), 0);
    // Paused so that the customer placed next is sure to be the only one in the line.
    Manager().PauseSpawn(true);
    const int waiting = LineCustomer(counter);
    Frames(4);
    EXPECT_FALSE(World().Get<InLine>(waiting).atLineUpFirst);
}

TEST_F(CounterLineTest, TheCashierCallsTheFrontCustomerOnTheHalfSecondTicks) {
    Manager().PauseSpawn(true);
    Counter_Marvok& counter = MakeCounter();
    const int front = LineCustomer(counter, false);
    // The second customer has arrived before the first. It must not be called ahead of it, which
    // the last check covers.
    const int second = LineCustomer(counter);
    Frames(1, 0.125f);  // the first cashier tick: the front customer has not arrived yet
    World().Add<InLine>(front).lineUpId = counter.EntityId();
    // Three more frames are 0.375 s after the first tick, short of the half second. The next frame
    // makes it 0.5 s and the cashier calls the customer, who has arrived by now.
    Frames(3, 0.125f);
    EXPECT_FALSE(World().Get<InLine>(front).atLineUpFirst);
    Frames(1, 0.125f);
    EXPECT_TRUE(World().Get<InLine>(front).atLineUpFirst);
    EXPECT_TRUE(World().Get<InLine>(front).isDealing);
    EXPECT_FALSE(World().Get<InLine>(second).atLineUpFirst);
}

TEST_F(CounterLineTest, APlayerCashCounterServesOnlyWhileThePlayerStandsAtItUntilLevelTwo) {
    Manager().PauseSpawn(true);
    // At level 1 the counter has no cashier of its own, so the player has to stand at it.
    Counter_Marvok& counter = MakeCounter(true, 1);
    const int front = LineCustomer(counter);
    engine::Collider& player = PlayerCollider();
    Frames(4);
    EXPECT_FALSE(World().Get<InLine>(front).atLineUpFirst);

    counter.OnTriggerEnter(player);
    EXPECT_TRUE(World().Has<Cahsier>(counter.EntityId()));
    counter.OnTriggerExit(player);
    // The cashier component is the switch for serving: entering adds it, and leaving takes it away
    // below level 2.
    EXPECT_FALSE(World().Has<Cahsier>(counter.EntityId()));

    counter.OnUpgrade(2);
    counter.OnTriggerEnter(player);
    counter.OnTriggerExit(player);
    EXPECT_TRUE(World().Has<Cahsier>(counter.EntityId())) << "a hired cashier stays";
    // The player has already left, so the front customer can only have been called by the hired
    // cashier.
    Frames(3);
    EXPECT_TRUE(World().Get<InLine>(front).atLineUpFirst);
}

TEST_F(CounterLineTest, DisablingACustomerInLineMovesEveryoneBehindItUpAtOnce) {
    Manager().PauseSpawn(true);
    Counter_Marvok& counter = MakeCounter();
    const int a = LineCustomer(counter);
    const int b = LineCustomer(counter);
    const int c = LineCustomer(counter);
    // No frame runs between this call and the checks, so the line has to close up inside the call
    // itself.
    Helper::DisableCustomer(a, nullptr);
    ASSERT_EQ(Line(counter).LineLength(), 2);
    EXPECT_EQ(Line(counter).CustomerIds[0].id, b);
    EXPECT_EQ(Line(counter).CustomerIds[1].id, c);
    // Those behind get a new walk order and not just a new index, otherwise they would keep
    // standing at their old points.
    EXPECT_TRUE(World().Has<MoveTo>(b));
    EXPECT_TRUE(World().Has<MoveTo>(c));
    EXPECT_TRUE(World().Has<Destroy>(a));
    EXPECT_EQ(World().Get<CustomerState>(a).state, State::None);
}

// Adds a customer that already stands in line with its payment due, which skips serving and leaves
// only the charge to test.
class PaymentTest : public CounterLineTest {
protected:
    int PayingCustomer(Counter_Marvok& counter) {
        const int e = LineCustomer(counter);
        World().Get<CustomerState>(e).state = State::WaitForCashing;
        World().Add<Pay>(e);
        return e;
    }
};

TEST_F(PaymentTest, PaymentGoesIntoTheWalletWithAGainPopAndRaisesCashDone) {
    Manager().PauseSpawn(true);
    Counter_Marvok& counter = MakeCounter();
    int cashDone = 0;
    // The counter calls its cashDone listeners on payment; counting them shows that one payment
    // raises one call.
    counter.cashDone.push_back([&] { ++cashDone; });
    const double before = Data::Currency().Cash();
    const int customer = PayingCustomer(counter);
    Frames(1);
    const double amount = Config::SundryConfig().CustomerCounterCash();
    // A zero amount would let the wallet check below pass without any payment.
    ASSERT_GT(amount, 0);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, amount);
    EXPECT_EQ(cashDone, 1);
    auto* pop = engine::SceneObject::FindObjectOfType<CollectPop>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->content, "+" + Utilities::GetMoneyFormatString(amount));
    EXPECT_EQ(pop->Owner().Name(), "MoneyPop");
    // The state machine moves the customer on the next frame; payment is never taken twice.
    Frames(2);
    // The same amount after two more frames shows that the customer was charged once.
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, amount);
    EXPECT_EQ(World().Get<CustomerState>(customer).state, State::MoveToChair);
    EXPECT_TRUE(World().Has<RemoveInLine>(customer));
}

TEST_F(PaymentTest, AHotelGamePutsThePaymentOnThePileInstead) {
    Manager().PauseSpawn(true);
    // The scene type sits in the global config and decides where the money goes, so it is set
    // before the frame that takes the payment.
    Config::GamePlayConfig().GlobalGameConfig().sceneType = GlobalGameConfig::SceneType::Hotel;
    Counter_Marvok& counter = MakeCounter();
    const double before = Data::Currency().Cash();
    PayingCustomer(counter);
    Frames(1);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before);
    // The amount waits on the counter as stockValue while the wallet stays unchanged, and so no
    // gain pop appears.
    EXPECT_DOUBLE_EQ(counter.stockValue, Config::SundryConfig().CustomerCounterCash());
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<CollectPop>(), nullptr);
}

TEST_F(PaymentTest, APayingCustomerOutsideALineRaisesTheMissingComponentError) {
    // This entity has Pay and nothing else, so the system finds no line on it from which to reach
    // a counter.
    const int e = World().NewEntity();
    World().Add<Pay>(e);
    PaySystem pay;
    pay.Init(World());
    // The system is run directly, not through a frame, so the error reaches this check.
    EXPECT_THROW(pay.Run(World()), engine::ecs::MissingComponentError);
}

}  // namespace

namespace {

TEST_F(CounterLineTest, TheShippedCounterTemplateLoadsWithEightPointsAndTypedStorages) {
    Manager().PauseSpawn(true);
    engine::SceneObject& object = Managers::Resource().Create("Stations/Counter_Marvok");
    auto& counter = object.GetComponent<Counter_Marvok>();
    Frames(1);
    ASSERT_TRUE(counter.isInit);
    // Eight points match the limit of eight customers, so everyone in a full line has a place to
    // stand.
    EXPECT_EQ(Line(counter).linePoints.size(), 8u);
    // The loop indexes both lists with one counter, so unequal sizes must end the test here.
    ASSERT_EQ(counter.storages.size(), counter.itemTypes.size());
    for (size_t i = 0; i < counter.storages.size(); ++i)
        EXPECT_EQ(counter.storages[i]->GetItemType(), counter.itemTypes[i]);
    EXPECT_TRUE(World().Has<Cahsier>(counter.EntityId()));
}

}  // namespace

namespace {

TEST_F(CounterLineTest, UnlockingShowsTheCounterAndRaisesItsLockIdOncePerUnlock) {
    Counter_Marvok& counter = MakeCounter();
    auto& lock = counter.Owner().AddComponent<LockObject>();
    lock.LockID = 42;
    auto& visual = engine::SceneObject::Create("Visual", &counter.Owner());
    counter.visiable.Reset(&visual);
    std::vector<int> raised;
    // Registered before the counter is locked, so an event raised by locking would be recorded too
    // and fail the final comparison.
    EventCenter::AddListener<int>("OnCounterSetUnlock", this, [&](int id) { raised.push_back(id); });
    counter.SetUnlock(false);
    EXPECT_FALSE(visual.ActiveSelf());
    counter.Unlock();
    EXPECT_TRUE(visual.ActiveSelf());
    EXPECT_TRUE(counter.IsUnlocked());
    // Comparing the whole list checks the id and the number of calls together.
    EXPECT_EQ(raised, std::vector<int>{42});
}

}  // namespace
