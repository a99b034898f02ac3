/*
 * Follows a take-away customer from its parking place to the waiting point, through the order and
 * hand-over, and back again. The customer runs on long timers, so the tests step simulated seconds
 * and compare its exact position with the park and wait points. Visits depend on the table's build
 * level and can also be called early. Events go into one list in the order raised, which lets a
 * test check sequence and value together.
 */
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/BuildableObject.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/stations/PlayerCarrier.h"
#include "game/stations/TakeOutTable.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

// The take-away customer's road without a camera or navigation: it is placed at each point at once.
class TakeOutCustomerTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        auto& manager = engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>();
        // Keeps ordinary customers out, so that the events and positions seen belong to the
        // customer made below.
        manager.PauseSpawn(true);
        manager.takeEnterTrans.Reset(&Point("Enter", {14, 0, -9}));
        manager.takeOutWaitTrans.Reset(&Point("Wait", {13, 0, -6}));
        manager.takeOutDisableTrans.Reset(&Point("Exit", {14, 0, -9}));
        engine::SceneObject& tableObject = engine::SceneObject::Create("TakeOutTable");
        build = &tableObject.AddComponent<BuildableObject>();
        // The build level is not set here; a test that wants visits has to raise it itself.
        tableObject.AddComponent<TakeOutTable>();
        engine::SceneObject& object = engine::SceneObject::Create("Customer");
        object.GetTransform().SetPosition(TakeOutCustomer::ParkPosition);
        Carrier& hands = MakeCarrier("Hands", 30);
        hands.Owner().SetParent(&object);
        customer = &object.AddComponent<TakeOutCustomer>();
        customer->carrier.Reset(&hands);
        customer->needType = ItemType::Fires;
        // Stores each event as its name with + for true or - for false, for example
        // "OnTakeOutCustomerEnable+".
        for (const char* name : {"OnTakeOutCustomerEnable", "OnTakeOutCustomerBtnActive"})
            EventCenter::AddListener<bool>(name, this, [this, name](bool on) { events.push_back(name + std::string(on ? "+" : "-")); });
        EventCenter::AddListener("TakeOutCustomerBtnGuide", this, [this] { ++guides; });
    }
    static engine::SceneObject& Point(const char* name, engine::Vec3 at) {
        engine::SceneObject& point = engine::SceneObject::Create(name);
        point.GetTransform().SetPosition(at);
        return point;
    }
    engine::Vec3 At() const { return customer->GetTransform().Position(); }
    // At the game's 50 frames a second or so, so a posted hand-over lands before the next one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
    double Now() const { return engine::Time::TimeSinceStart(); }

    BuildableObject* build = nullptr;
    TakeOutCustomer* customer = nullptr;
    std::vector<std::string> events;
    int guides = 0;
};

TEST_F(TakeOutCustomerTest, TheCustomerWaitsForTheBuiltTableOrdersTakesItsOrderFromTheBackStackThenTurnsAngryAndLeaves) {
    build->buildLevel = 1;
    // One second short of the minute the customer must still be parked. Three more seconds cover
    // both the start of the visit and the way to the waiting point.
    Seconds(59);
    EXPECT_EQ(At(), TakeOutCustomer::ParkPosition) << "the first visit starts a minute after the customer wakes";
    Seconds(3);
    EXPECT_EQ(At(), (engine::Vec3{13, 0, -6}));
    ASSERT_TRUE(customer->canReceiveFood);
    // Read a little after the order was really placed, which is why the 60 s check below allows a
    // second either way.
    const double ordered = Now();
    EXPECT_GE(customer->needCount, 10);
    EXPECT_LE(customer->needCount, 19);
    EXPECT_EQ(events, (std::vector<std::string>{"OnTakeOutCustomerBtnActive-", "OnTakeOutCustomerEnable+"}));

    // 25 items are more than the largest order of 19, so the hand-over can only stop because the
    // order is filled.
    PlayerCarrier& back = MakeCarrier<PlayerCarrier>("Back", 30);
    for (int i = 0; i < 25; ++i) back.Store(&NewItem(ItemType::Fires));
    Seconds(3);  // one item lands on a stack per frame
    ASSERT_EQ(back.Count(), 25);
    customer->PlayerArrived(back);
    // Allows 0.1 s for each item and a second to spare: an order of 19 gets 2.9 s.
    Seconds(0.1f * static_cast<float>(customer->needCount) + 1);
    EXPECT_EQ(customer->curCount(), customer->needCount) << "the hand-over stops at the order";
    EXPECT_EQ(back.Count(), 25 - customer->needCount);
    EXPECT_EQ(customer->ordersCompleted, 0) << "an order counts once its reward is claimed in the take-away dialog";

    // The order is complete but nobody claimed the reward: at 60 s the customer throws it away.
    while (customer->canReceiveFood && Now() - ordered < 70) Seconds(0.02f);
    // The loop also gives up at 70 s, so a customer who never loses patience fails here instead of
    // running the test forever.
    EXPECT_NEAR(Now() - ordered, 60, 1);
    Seconds(0.5f);
    EXPECT_EQ(customer->curCount(), 0) << "the angry customer throws the items away";
    EXPECT_EQ(At(), (engine::Vec3{13, 0, -6})) << "and stays for a while";
    // Seven seconds after turning angry the customer is back at its parking place.
    Seconds(6.5f);
    EXPECT_EQ(At(), TakeOutCustomer::ParkPosition);
    EXPECT_EQ(guides, 1);
    // The fallback is 1, so a 0 can only come from a value that the first visit has stored.
    EXPECT_EQ(PlayerPrefs::GetInt(TakeOutCustomer::FirstEnterKey, 1), 0);
    EXPECT_EQ(events.back(), "OnTakeOutCustomerEnable-");

    // Skips the minute of waiting. The next visit gets no items at all and must still end by
    // itself after the same patience.
    customer->EnableTakeOutRightNow();
    Seconds(1.2f);
    EXPECT_EQ(At(), (engine::Vec3{13, 0, -6})) << "a called customer comes within a second";
    // 62 s cover the 60 s of patience with some margin, and 6.5 s the time until it is parked
    // again.
    Seconds(62 + 6.5f);
    EXPECT_EQ(At(), TakeOutCustomer::ParkPosition);
    EXPECT_EQ(guides, 1) << "only the first visit ever raises the guide";
}

TEST_F(TakeOutCustomerTest, WithTheTableUnbuiltTheCustomerStaysParked) {
    // Two minutes are twice the wait after which a customer with a built table sets off.
    Seconds(120);
    EXPECT_EQ(At(), TakeOutCustomer::ParkPosition);
    EXPECT_FALSE(customer->canReceiveFood);
}

}  // namespace
