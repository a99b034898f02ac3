/*
 * Checks a money pile that keeps visible bills and a money amount side by side: bills fill slots,
 * while the amount is added separately, saved under a key made from the pile's ID and paid out
 * when the player enters. The fixture supplies a player and small piles that all use the same key,
 * so tests that build several destroy one before making the next. Further tests feed the pile
 * through a counter and a task system, which both send bills first and the value last. The final
 * test stands apart and loads level data from disk.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiTypes.h"
#include "game/config/Config.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/simulation/Player.h"
#include "game/stations/Counter_Marvok.h"
#include "game/stations/Designer.h"
#include "game/stations/MoneyStock.h"
#include "game/simulation/MoneyGenerationTaskSystem.h"
#include "game/simulation/StationComponents.h"
#include "game/stations/WashUpSink.h"
#include "game/ui/CollectPop.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

constexpr float kFrame = 0.02f;

// A player next to a 2 x 1 x 2 pile (spacing 1, 0, 0.5 scaled by 2) whose amount is saved under
// "MoneyStock7".
class MoneyStockTest : public StationsTest {
protected:
    // Config and data are loaded before the player and the piles exist. The player is only placed
    // near the pile; collecting starts when a test calls Walk.
    void SetUp() override {
        StationsTest::SetUp();
        engine::RegisterUiTypes();
        Config::LoadCFG();
        Data::LoadData();
        playerObject = &engine::SceneObject::Create("Player");
        playerObject->SetTag("Player");
        playerObject->GetTransform().SetPosition({0, 0, 3});
        player = &playerObject->AddComponent<Player>();
        player->moneyPoint.Reset(&engine::SceneObject::Create("MoneyPoint", playerObject));
    }

    // The first frame starts the pile, which is when it reads its saved amount and lays out its
    // slots. Anything that must influence this, such as a saved text, has to be set before. With
    // `start` false the caller can still change fields and must run the frame itself.
    MoneyStock& Pile(bool start = true) {
        engine::SceneObject& object = engine::SceneObject::Create("MoneyStock");
        engine::SceneObject& base = engine::SceneObject::Create("Base", &object);
        // The base is moved away from the pile's own position, so slot positions that were not
        // relative to the base would show up as wrong.
        base.GetTransform().SetPosition({10, 0, 0});
        auto& pile = object.AddComponent<MoneyStock>();
        pile.ID = 7;
        pile.storageBasePoint.Reset(&base);
        pile.storageSize = {2, 1, 2};
        pile.padding = {1, 0, 0.5f};
        pile.moneyScaleMultiple = 2;
        if (start) Frames(1, kFrame);
        return pile;
    }
    static engine::SceneObject& Bill() {
        engine::SceneObject& bill = MoneyStock::CreateMoneyObj();
        bill.GetTransform().SetPosition({0, 0, -5});
        return bill;
    }
    // 25 frames of 0.02 s are 0.5 s, enough for a launched bill to reach its slot.
    void Land() { Frames(25, kFrame); }
    // Calls the trigger handlers directly instead of moving the player. Enter and exit each get a
    // new collider on the same player object, so what they have in common is the object and not
    // the collider.
    void Walk(MoneyStock& pile, bool in) {
        auto& collider = playerObject->AddComponent<engine::BoxCollider>();
        if (in) pile.OnTriggerEnter(collider);
        else pile.OnTriggerExit(collider);
    }
    // Before the pool has been created there is nothing parked, so a missing pool counts as 0.
    static size_t ParkedBills() {
        const auto* pool = Managers::Pool().TryGetPool("Money");
        return pool ? pool->Count() : 0;
    }
    static void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    engine::SceneObject* playerObject = nullptr;
    Player* player = nullptr;
};

TEST_F(MoneyStockTest, BillsFillTheBottomLayerAwayFromTheBaseAndASurplusBillVanishesOnLanding) {
    MoneyStock& pile = Pile();
    ASSERT_EQ(pile.MaxCapacity, 4);
    engine::SceneObject& base = *pile.storageBasePoint;
    for (int i = 0; i < 3; ++i) pile.AddMoneyObjToStock(Bill());
    EXPECT_EQ(pile.moneyObjCount, 3) << "counted at launch";
    Land();
    // Steps are padding times scale: 1 * 2 = 2 in x and 0.5 * 2 = 1 in z. Slots advance along z
    // first and then move to negative x, so slot 2 lies at (-2, 0, 0).
    const engine::Vec3 expected[] = {{0, 0, 0}, {0, 0, 1}, {-2, 0, 0}, {-2, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* bill = pile.slots[i].moneyOBj.Get();
        ASSERT_NE(bill, nullptr) << "slot " << i;
        EXPECT_EQ(bill->Parent(), &base);
        ExpectNear(pile.slots[i].localPosition, expected[i]);
        ExpectNear(bill->GetTransform().LocalPosition(), expected[i]);
        // The yaw is random, so only its limit can be checked. The extra 0.01 degrees allow for
        // rounding.
        EXPECT_LE(engine::Quat::Angle(engine::Quat::Identity(), pile.slots[i].localRotation), 20.01f)
            << "a random yaw within rdRotationY";
    }
    EXPECT_FALSE(pile.IsObjFull());

    engine::SceneObject& fourth = Bill();
    pile.AddMoneyObjToStock(fourth);
    EXPECT_TRUE(pile.IsObjFull()) << "full from the launch of the bill for the last slot";
    Land();
    EXPECT_EQ(fourth.Parent(), &base) << "the bill that fills the last slot stays";
    ExpectNear(fourth.GetTransform().LocalPosition(), expected[3]);

    engine::SceneObject& fifth = Bill();
    pile.AddMoneyObjToStock(fifth);
    // The count does not go past the four slots, though the surplus bill is still accepted and
    // flies.
    EXPECT_EQ(pile.moneyObjCount, 4);
    Land();
    EXPECT_FALSE(fifth.ActiveSelf()) << "a surplus bill is parked on landing";
    EXPECT_EQ(ParkedBills(), 1u);
    EXPECT_EQ(pile.slots[3].moneyOBj.Get(), &fourth);
    EXPECT_DOUBLE_EQ(pile.stockAmount, 0) << "bills never change the amount";
}

TEST_F(MoneyStockTest, CollectingCreditsTheAmountPlusTheMultiplierShareAndShowsBothInThePop) {
    auto& stats = engine::SceneObject::Create("GlobalValueHandle").AddComponent<GlobalValueHandle>();
    struct Case {
        float multiplier;
        double credited;
        const char* main;
        const char* extra;
    };
    // With a multiplier of 0.5 the player gets 100 + 100 * 0.5 = 150 and the pop shows the share
    // on its own line. With 0 there is no share and that line is empty.
    for (Case c : {Case{0.5f, 150, "+100", "(+50)"}, Case{0, 100, "+100", ""}}) {
        stats.globalCashMul.SetBaseValue(c.multiplier);
        // A parked pop with an extra line, so the pop the pile shows can be read back.
        CollectPop& parked = Managers::Resource().Create("CollectPops/MoneyPop").GetComponent<CollectPop>();
        auto& extra = engine::SceneObject::Create("Extra", &parked.Owner()).AddComponent<engine::Text>();
        parked.txt_Addition.Reset(&extra);
        // Goes back to the pool so that the pile's own pop is this same object. That lets `parked`
        // and `extra` show what the pile wrote.
        parked.Recycle();

        MoneyStock& pile = Pile();
        pile.AddMoneyObjToStock(Bill());
        pile.AddMoneyObjToStock(Bill());
        pile.AddValue(100);
        const double before = Data::Currency().Cash();
        Walk(pile, true);
        // Entering alone does not pay; the pile collects on the next frame. The bills were
        // launched just before and are still flying, which does not hold up the payment.
        Frames(1, kFrame);
        EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, c.credited) << c.multiplier;
        EXPECT_DOUBLE_EQ(pile.stockAmount, 0);
        EXPECT_EQ(pile.moneyObjCount, 0);
        // The emptied amount is saved at once, so a pile loaded after this does not pay the same
        // money again.
        EXPECT_EQ(PlayerPrefs::GetString("MoneyStock7"), "0");
        EXPECT_EQ(parked.content, c.main);
        EXPECT_EQ(extra.text, c.extra);
        EXPECT_FALSE(pile.slots[0].moneyOBj) << "the slots are emptied";

        // The taken bills fly to the player's money point and are parked there.
        Frames(150, kFrame);
        // The second round expects 2 as well, not 4, since its bills are the ones parked by the
        // first round.
        EXPECT_EQ(ParkedBills(), 2u);
        Walk(pile, false);
        engine::SceneObject::Destroy(&pile.Owner());
        Frames(1, kFrame);
    }
}

TEST_F(MoneyStockTest, AnAmountWithoutABillWaitsForABill) {
    MoneyStock& pile = Pile();
    pile.AddValue(100);
    // Negative and zero values are ignored, so the amount stays at 100 and not 95.
    pile.AddValue(-5);
    pile.AddValue(0);
    const double before = Data::Currency().Cash();
    Walk(pile, true);
    Frames(10, kFrame);
    EXPECT_DOUBLE_EQ(pile.stockAmount, 100) << "only positive values are added";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before) << "no bill, no collection";

    // The player is still inside, so the first bill is enough to release the waiting amount
    // without a new enter event.
    pile.AddMoneyObjToStock(Bill());
    Frames(1, kFrame);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 100);
}

TEST_F(MoneyStockTest, TheSavedAmountRebuildsThePile) {
    struct Case {
        const char* saved;  // null: no key
        double amount;
        int bills;
    };
    // Level 1 counts 100 per bill.
    for (Case c : {Case{nullptr, 0, 0}, Case{"0", 0, 0}, Case{"250", 250, 2}, Case{"99", 99, 1},
                   Case{"100000", 100000, 4}, Case{"12,5", 0, 0}, Case{"nan", 0, 0}, Case{"1e308", 0, 0}, Case{"-5", 0, 0},
                   // More bills than an int counts: the pile is still full, not a wrapped negative count.
                   Case{"3e11", 3e11, 4}}) {
        // The text must be in place before Pile() runs the first frame. Deleting first makes the
        // null case start without the key left by the case before.
        PlayerPrefs::DeleteKey("MoneyStock7");
        if (c.saved) PlayerPrefs::SetString("MoneyStock7", c.saved);
        MoneyStock& pile = Pile();
        const std::string label = c.saved ? c.saved : "(absent)";
        EXPECT_DOUBLE_EQ(pile.stockAmount, c.amount) << label;
        // At 100 per bill, 250 gives 2, while 99 still gives 1 so that the money can be collected.
        // 100000 would give 1000 and is held to the 4 slots. 3e11 would give 3e9, above the int
        // limit of about 2.1e9, so the limit has to be applied before the count becomes an int.
        EXPECT_EQ(pile.moneyObjCount, c.bills) << label;
        EXPECT_EQ(pile.storageBasePoint->ChildCount(), static_cast<size_t>(c.bills)) << label;
        // Rebuilt bills lie in their slots after the first frame; there is no flight to wait for.
        for (int i = 0; i < c.bills; ++i) ExpectNear(pile.slots[i].moneyOBj->GetTransform().LocalPosition(),
                                                     pile.slots[i].localPosition);
        engine::SceneObject::Destroy(&pile.Owner());
        Frames(1, kFrame);
    }
    EXPECT_TRUE(log->Contains("MoneyStock7 holds \"12,5\""));
    EXPECT_TRUE(log->Contains("MoneyStock7 holds \"1e308\"")) << "an amount beyond what the wallet can take is damage";
    // Four cases in the list are unreadable and share this one key. Each overwrites the text
    // before it, so the last, "-5", remains.
    EXPECT_EQ(PlayerPrefs::GetString("MoneyStock7_Unreadable"), "-5") << "the last unreadable text is kept aside";
}

TEST_F(MoneyStockTest, AHugePileIsCollectedAndAHugePaymentThrowsNoMoreBillsThanThePileHolds) {
    PlayerPrefs::SetString("MoneyStock7", "3e11");
    MoneyStock& pile = Pile();
    const double before = Data::Currency().Cash();
    Walk(pile, true);
    Frames(2, kFrame);
    EXPECT_GE(Data::Currency().Cash() - before, 3e11);
    EXPECT_DOUBLE_EQ(pile.stockAmount, 0);
    // The player leaves before the next payment, otherwise the new amount would be collected as
    // soon as bills arrive.
    Walk(pile, false);

    engine::SceneObject& counterObject = engine::SceneObject::Create("Counter");
    // The counter is added to an inactive object, and AddMoneyToStock still completes its payment
    // over the following frames.
    counterObject.SetActive(false);
    auto& counter = counterObject.AddComponent<Counter_Marvok>();
    counter.moneyStock.Reset(&pile);
    engine::SceneObject& customer = engine::SceneObject::Create("CustomerMoney");
    counter.AddMoneyToStock(3e11, &customer);
    // One bill leaves at the call, three more on the next frames and the value on the fourth, so
    // six frames are enough. One bill per 100 would keep the value back for 3e9 frames.
    Frames(6, kFrame);
    EXPECT_DOUBLE_EQ(pile.stockAmount, 3e11) << "the value arrives after one bill per slot";
    EXPECT_EQ(pile.moneyObjCount, 4);
}

TEST_F(MoneyStockTest, AmountsReadBackExactly) {
    // The list has sums without a short decimal form, the smallest positive double and the largest
    // finite one. Comparing bytes demands the very same bits, where a tolerance would hide a lost
    // last digit.
    for (double amount : {0.1 + 0.2, 1e15 + 0.5, 123456.789, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, 0.0}) {
        const std::optional<double> parsed = MoneyStock::ParseAmount(MoneyStock::FormatAmount(amount));
        ASSERT_TRUE(parsed.has_value()) << amount;
        EXPECT_EQ(std::memcmp(&*parsed, &amount, sizeof amount), 0) << MoneyStock::FormatAmount(amount);
        // A pile holds at most what the wallet can take; beyond it a saved amount is damage.
        if (amount > MoneyStock::MaxAmount()) continue;
        MoneyStock& pile = Pile();
        pile.stockAmount = amount;
        pile.Save();
        const std::string text = PlayerPrefs::GetString("MoneyStock7");
        // A comma would be read back as damage, as with "12,5" above, so the text must not follow
        // a locale that writes one.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        engine::SceneObject::Destroy(&pile.Owner());
        Frames(1, kFrame);
        // Left unstarted so that the storage size can be set to zero first. Without slots the
        // amount is read back but no bills are built.
        MoneyStock& again = Pile(false);
        again.storageSize = {0, 0, 0};  // no bills for the huge amounts
        Frames(1, kFrame);
        EXPECT_EQ(std::memcmp(&again.stockAmount, &amount, sizeof amount), 0) << text;
        engine::SceneObject::Destroy(&again.Owner());
        Frames(1, kFrame);
    }
}

TEST_F(MoneyStockTest, AHotelPaymentFliesItsBillsOneAFrameThenAddsTheWholeValue) {
    MoneyStock& pile = Pile();
    engine::SceneObject& counterObject = engine::SceneObject::Create("Counter");
    counterObject.SetActive(false);
    auto& counter = counterObject.AddComponent<Counter_Marvok>();
    counter.moneyStock.Reset(&pile);
    engine::SceneObject& customer = engine::SceneObject::Create("CustomerMoney");
    customer.GetTransform().SetPosition({3, 1, 0});
    // The steps below rest on this count: with two bills the second leaves on frame 1 and the
    // value arrives on frame 2.
    ASSERT_EQ(Designer::CalculateMoneyItemCount(250), 2);

    counter.AddMoneyToStock(250, &customer);
    EXPECT_EQ(pile.moneyObjCount, 1);
    // The bill is counted for the pile already but starts its flight at the customer's money
    // point.
    ExpectNear(pile.slots[0].moneyOBj->GetTransform().Position(), {3, 1, 0});
    Frames(1, kFrame);
    EXPECT_EQ(pile.moneyObjCount, 2);
    EXPECT_DOUBLE_EQ(pile.stockAmount, 0);
    Frames(1, kFrame);
    EXPECT_DOUBLE_EQ(pile.stockAmount, 250);
    EXPECT_EQ(PlayerPrefs::GetString("MoneyStock7"), "250");

    // Without the customer's money point the bills are skipped and the value still arrives.
    counter.AddMoneyToStock(150, nullptr);
    Frames(1, kFrame);
    EXPECT_EQ(pile.moneyObjCount, 2);
    EXPECT_DOUBLE_EQ(pile.stockAmount, 400);
}

TEST_F(MoneyStockTest, AMoneyGenerationTaskMakesOneBillAFrameThenAddsItsValueAndEnds) {
    MoneyStock& pile = Pile();
    Project::GamePlay::Ecs::MoneyGenerationTaskSystem system;
    system.Init(World());
    const int e = World().NewEntity();
    int done = 0;
    auto& task = World().Add<Project::GamePlay::Ecs::MoneyGenerationTask>(e);
    // The task is filled completely before the system runs for the first time.
    task.moneyCount = 3;
    task.moneyStock.Reset(&pile);
    task.position = {3, 1, 0};
    task.totalValue = 90;
    task.callback = [&done] { ++done; };
    // The system is run by hand, so one Run stands for one frame. Runs 1 to 3 each make a bill and
    // leave the amount alone.
    for (int frame = 1; frame <= 3; ++frame) {
        system.Run(World());
        EXPECT_EQ(pile.moneyObjCount, frame);
        EXPECT_DOUBLE_EQ(pile.stockAmount, 0);
    }
    // The fourth run adds the value, calls the callback and removes the task. The callback counts
    // its calls, so a repeated one would be noticed.
    system.Run(World());
    EXPECT_DOUBLE_EQ(pile.stockAmount, 90);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(World().Has<Project::GamePlay::Ecs::MoneyGenerationTask>(e));
}

TEST(CashStationsData, LevelDataNamesThePileTheCounterPileAndTheSinkFields) {
    // This test needs no fixture and sets up its own application. The resources service points at
    // the test data in the source tree, and the component types are registered before the prefab
    // that uses them is instantiated.
    engine::Application app;
    app.SetService(std::make_shared<engine::Resources>(std::filesystem::path(RESTAURANT_SOURCE_DIR) / "tests/data/cash"));
    engine::RegisterPhysicsTypes();
    RegisterGameTypes();
    RegisterStationsTypes();
    engine::SceneObject& root = engine::Resources::Current().Instantiate("Prefabs/HotelCounterPile");
    auto& pile = root.FindChild("Pile")->GetComponent<MoneyStock>();
    EXPECT_EQ(pile.ID, 3);
    // References in the data must resolve to the very objects of this instance, so pointers are
    // compared and not names.
    EXPECT_EQ(pile.storageBasePoint.Get(), root.FindChild("Pile/Base"));
    EXPECT_EQ(pile.storageSize, (std::array<int, 3>{2, 3, 4}));
    EXPECT_EQ(pile.padding, (engine::Vec3{0.5f, 0.1f, 0.4f}));
    EXPECT_EQ(pile.rdRotationY, (engine::Vec2{-10, 10}));
    EXPECT_FLOAT_EQ(pile.moneyScaleMultiple, 1.5f);
    EXPECT_FLOAT_EQ(pile.exploreRange, 2);
    EXPECT_FLOAT_EQ(pile.speed, 5);
    EXPECT_EQ(root.FindChild("Counter")->GetComponent<Counter_Marvok>().moneyStock.Get(), &pile);
    auto& sink = root.FindChild("Sink")->GetComponent<EatInSystem::WashUpSink>();
    EXPECT_FALSE(sink.needLock);
    EXPECT_EQ(sink.recycleType, EatInSystem::WashUpSink::RecycleType::BackCarrier);
    EXPECT_EQ(sink.recyclePoint.Get(), root.FindChild("Sink/Point"));
    EXPECT_EQ(sink.visiable.Get(), root.FindChild("Sink/Look"));
}

}  // namespace
