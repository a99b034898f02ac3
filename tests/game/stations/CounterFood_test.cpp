/*
 * Tests how a customer at the front of a counter's line is served from the counter's storages, and
 * how those storages refill. The fixture holds back normal spawning, builds storages in code and
 * places a customer by hand in the state where its order is about to be made. Frames then let the
 * simulation create the order, take the items, charge the customer and send it to its chair. Two
 * tests differ: one calls the food system directly, and one leaves the restock component on to
 * time the refill. Sales are counted through the sell event, separately from the storage counts.
 */
#include <string>

#include "game/framework/CurrencyDataModel.h"
#include "game/framework/EventCenter.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/SpawnManager.h"
#include "game/simulation/WaitChairSystem.h"
#include "game/simulation/WaitFoodSystem.h"
#include "game/stations/CounterStorage.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace Project::GamePlay::Ecs;
using State = EatInSystem::Customer_EatInState;

// Storages and customers are added by hand, so a test knows exactly what a counter holds and who
// stands in its line.
class CounterFoodTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        // With spawning paused, no other customer can join the line and take items that a test
        // counts.
        engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>().PauseSpawn(true);
        EventCenter::AddListener<ItemType>("OnSellItem", this, [this](ItemType) { ++sold; });
    }

    CounterStorage& AddStorage(Counter_Marvok& counter, ItemType type, int items) {
        auto& object = engine::SceneObject::Create("Storage" + std::to_string(counter.storages.size()), &counter.Owner());
        auto& storage = object.AddComponent<CounterStorage>();
        storage.maxCapacity = 4;
        // The two lists are parallel: storage i holds itemTypes[i]. Both must have grown before
        // the counter sets its storages up, and items are stored after that.
        counter.storages.emplace_back(&storage);
        counter.itemTypes.push_back(type);
        counter.InitCounterStorages();
        for (int i = 0; i < items; ++i) storage.Store(&NewItem(type));
        return storage;
    }
    // A customer at the front of the counter's line that has just been given its chair.
    EatInSystem::Customer_EatIn& CalledCustomer(Counter_Marvok& counter) {
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
        // The state, its components and the line entry are all set here because the customer skips
        // the walk to the counter. Its InLine names the counter, and the counter's list names the
        // customer; the two have to agree.
        World().Get<CustomerState>(e).state = State::WaitForCreateNeed;
        World().Add<WaitCreatNeed>(e);
        World().Add<Chair>(e);
        World().Add<InLine>(e).lineUpId = counter.EntityId();
        Line(counter).CustomerIds.push_back(World().Handle(e));
        return World().Get<Customer>(e).customer.Get()[0];
    }
    int EntityOf(EatInSystem::Customer_EatIn& customer) { return customer.EntityId(); }
    // A counter whose storages hold only what the test puts there.
    Counter_Marvok& CounterWithoutRestock() {
        Counter_Marvok& counter = MakeCounter();
        // This component drives the timed restock. Without it, a drop in a storage count can only
        // come from a customer.
        World().Delete<AddStoreItem>(counter.EntityId());
        return counter;
    }

    int sold = 0;
};

TEST_F(CounterFoodTest, ACounterCustomerTakesOneOfEachTypeThenPaysAfterTheBar) {
    Counter_Marvok& counter = CounterWithoutRestock();
    CounterStorage& burgers = AddStorage(counter, ItemType::Hamburger, 3);
    CounterStorage& colas = AddStorage(counter, ItemType::Cola, 3);
    const double before = Data::Currency().Cash();
    EatInSystem::Customer_EatIn& customer = CalledCustomer(counter);
    const int e = EntityOf(customer);

    // The taken items are still flying to the carrier for some frames; they must not be taken again.
    for (int i = 0; i < 20 && World().Get<CustomerState>(e).state != State::MoveToChair; ++i) Frames(1, 0.1f);
    EXPECT_EQ(burgers.Count(), 2);
    EXPECT_EQ(colas.Count(), 2);
    EXPECT_EQ(sold, 2);
    EXPECT_EQ(customer.TakenCount(ItemType::Hamburger), 1);
    EXPECT_EQ(customer.TakenCount(ItemType::Cola), 1);
    EXPECT_EQ(World().Get<CustomerState>(e).state, State::MoveToChair);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, Config::SundryConfig().CustomerCounterCash());
    Frames(4);
    // Four more frames must take nothing else: 2 burgers and 2 colas are still there.
    EXPECT_EQ(burgers.Count() + colas.Count(), 4);
}

TEST_F(CounterFoodTest, AShortCounterServesWhatItHasAndTheRestLaterFromTheFirstStorageFirst) {
    Counter_Marvok& counter = CounterWithoutRestock();
    CounterStorage& first = AddStorage(counter, ItemType::Hamburger, 0);
    // Two storages share one type here. The first is empty and the second holds one burger, so the
    // customer has to look past the empty one.
    CounterStorage& second = AddStorage(counter, ItemType::Hamburger, 1);
    CounterStorage& colas = AddStorage(counter, ItemType::Cola, 0);
    EatInSystem::Customer_EatIn& customer = CalledCustomer(counter);
    const int e = EntityOf(customer);
    Frames(4, 0.1f);
    EXPECT_EQ(second.Count(), 0);
    EXPECT_EQ(World().Get<CustomerState>(e).state, State::WaitForFoodEnough) << "waits for the cola";
    EXPECT_EQ(customer.needDic.size(), 2u) << "a type listed twice is wanted once";

    first.Store(&NewItem(ItemType::Hamburger));
    colas.Store(&NewItem(ItemType::Cola));
    Frames(15, 0.1f);
    // The burger from the second storage already filled the need for one, so this new burger
    // stays. The two sales are that earlier burger and the late cola.
    EXPECT_EQ(first.Count(), 1) << "the burger already taken counts";
    EXPECT_EQ(colas.Count(), 0);
    EXPECT_EQ(sold, 2);
    EXPECT_EQ(World().Get<CustomerState>(e).state, State::MoveToChair);
}

TEST_F(CounterFoodTest, ADestroyedTopItemIsSkippedAndNeverCountsAsTaken) {
    Counter_Marvok& counter = CounterWithoutRestock();
    CounterStorage& burgers = AddStorage(counter, ItemType::Hamburger, 2);
    // The top item is gone before the customer reaches it.
    engine::SceneObject::Destroy(&burgers.Slots().back()->item.Get()->Owner());
    // A frame of zero length lets the destroy take effect without moving any timer on.
    Frames(1, 0.0f);
    EatInSystem::Customer_EatIn& customer = CalledCustomer(counter);

    // Two are wanted and two places are filled, but one item is gone. One live burger is taken,
    // and the call reports the need as unmet.
    EXPECT_FALSE(WaitFoodSystem::TrySatisfyNeedFromCounter(customer, ItemType::Hamburger, 2, counter));
    EXPECT_EQ(customer.TakenCount(ItemType::Hamburger), 1);
    EXPECT_EQ(sold, 1);
    burgers.Store(&NewItem(ItemType::Hamburger));
    // The amount is the total wanted and not an extra two: with one already taken, a single new
    // burger completes it.
    EXPECT_TRUE(WaitFoodSystem::TrySatisfyNeedFromCounter(customer, ItemType::Hamburger, 2, counter));
    EXPECT_EQ(customer.TakenCount(ItemType::Hamburger), 2);
}

TEST_F(CounterFoodTest, ABuiltCounterRestocksEachStorageWithRoomOncePerFullSecond) {
    Counter_Marvok& counter = MakeCounter();
    CounterStorage& burgers = AddStorage(counter, ItemType::Hamburger, 0);
    CounterStorage& colas = AddStorage(counter, ItemType::Cola, 3);
    // Four frames of 0.25 s make exactly 1 s, which does not yet count. The fifth brings 1.25 s
    // and adds one item to each storage with room.
    Frames(4, 0.25f);
    EXPECT_EQ(burgers.Count(), 0) << "one second is not exceeded yet";
    Frames(1, 0.25f);
    EXPECT_EQ(burgers.Count(), 1);
    EXPECT_EQ(colas.Count(), 4);
    Frames(5, 0.25f);
    EXPECT_EQ(burgers.Count(), 2);
    // This storage reached its capacity of 4 at the first restock (3 + 1).
    EXPECT_EQ(colas.Count(), 4) << "a full storage gets nothing";

    Counter_Marvok& unbuilt = MakeCounter(false, 0);
    CounterStorage& empty = AddStorage(unbuilt, ItemType::Cola, 0);
    Frames(8, 0.25f);
    EXPECT_EQ(empty.Count(), 0) << "an unbuilt counter makes nothing";
}

TEST_F(CounterFoodTest, ACustomerWithoutAChairShowsNoSeatOnceAndKeepsItsPlace) {
    Counter_Marvok& counter = MakeCounter();
    EatInSystem::Customer_EatIn& customer = CalledCustomer(counter);
    const int e = EntityOf(customer);
    // The helper leaves the customer about to create its order. These steps put it back to waiting
    // for a seat.
    World().Delete<WaitCreatNeed>(e);
    World().Get<CustomerState>(e).state = State::WaitForCleanChair;
    World().Add<WaitChair>(e);
    Frames(1);
    EXPECT_EQ(customer.bubbleText, WaitChairSystem::NoSeatText);
    EXPECT_TRUE(World().Get<WaitChair>(e).checkNoSeat);
    // The text is cleared by hand so that a second showing would be visible in the check below.
    customer.HideBubble();
    Frames(3);
    EXPECT_EQ(customer.bubbleText, "") << "shown only once";
    EXPECT_EQ(World().Get<CustomerState>(e).state, State::WaitForCleanChair);
    EXPECT_EQ(Line(counter).CustomerIds.front().id, e);
}

}  // namespace
