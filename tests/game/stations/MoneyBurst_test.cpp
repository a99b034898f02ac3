/*
 * Throws bursts of bills and checks where they land, when their value can be collected and that it
 * is paid once. Each burst is made by CreateMoneyBurst and started by Burst; its `stockAmount`
 * stays 0 until the throw has ended. Most tests then call OnTriggerStay with the player's collider
 * or CollectMoney directly, while the last one moves the player into the sphere. Payments are read
 * as the change in the cash held by Data::Currency.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/UiTypes.h"
#include "game/config/Config.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/simulation/Player.h"
#include "game/stations/MoneyBurst.h"
#include "game/ui/CollectPop.h"
#include "tests/game/stations/StationsFixture.h"

namespace {

// Frames of 1/64 s add up exactly, so the waits of the throw end on known frames.
constexpr float kFrame = 1.0f / 64;

class MoneyBurstTest : public StationsTest {
protected:
    // The base fixture, the config and the data are set up before the player is created. The
    // player stands at z = 2, outside a burst of radius 1 at the origin, so nothing is collected
    // until a test asks for it.
    void SetUp() override {
        StationsTest::SetUp();
        engine::RegisterUiTypes();
        Config::LoadCFG();
        Data::LoadData();
        playerObject = &engine::SceneObject::Create("Player");
        playerObject->SetTag("Player");
        playerObject->GetTransform().SetPosition({0, 0, 2});
        auto& player = playerObject->AddComponent<Player>();
        player.moneyPoint.Reset(&engine::SceneObject::Create("MoneyPoint", playerObject));
        touch = &playerObject->AddComponent<engine::BoxCollider>();
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) app.Tick(kFrame);
    }

    engine::SceneObject* playerObject = nullptr;
    engine::Collider* touch = nullptr;
};

TEST_F(MoneyBurstTest, TheBurstIsATriggerSphereNamedBurstAtThePoint) {
    MoneyBurst& burst = MoneyBurst::CreateMoneyBurst({4, 0, 1}, 1.5f);
    EXPECT_EQ(burst.Owner().Name(), "burst");
    EXPECT_EQ(burst.GetTransform().Position(), (engine::Vec3{4, 0, 1}));
    auto* volume = burst.Owner().TryGetComponent<engine::SphereCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->IsTrigger());
    EXPECT_FLOAT_EQ(volume->Radius(), 1.5f);

    // The position is random, so one sample would prove little. The centre is subtracted first
    // because the burst does not lie at the origin.
    for (int i = 0; i < 50; ++i) {
        const engine::Vec3 p = burst.GetRandomMoneyPos(2, 0, 360) - engine::Vec3{4, 0, 1};
        EXPECT_LE(std::hypot(p.x, p.z), 2.0001f);
        EXPECT_EQ(p.y, 0);
        // Equal angle limits fix the direction and leave only the distance random.
        const engine::Vec3 q = burst.GetRandomMoneyPos(2, 90, 90) - engine::Vec3{4, 0, 1};
        EXPECT_NEAR(q.x, 0, 1e-5f) << "an angle of 90 degrees lies along +z";
        EXPECT_GE(q.z, 0);
    }
}

TEST_F(MoneyBurstTest, ABurstPaysOnlyAfterItsLastBillAFrameAndFourTenthsOfASecond) {
    MoneyBurst& burst = MoneyBurst::CreateMoneyBurst({0, 0, 0}, 1);
    const double before = Data::Currency().Cash();
    burst.Burst(5, 40, {0, 0.5f, 0}, 2, 0, 360);
    EXPECT_EQ(burst.moneyObjs.size(), 1u) << "the first bill leaves at once";
    // On this clock a wait of 0.08 s ends after 6 frames: the fifth bill leaves at frame 24, the
    // pause of one frame ends at 25, and 0.4 s (26 frames) later, at frame 51, the burst pays.
    Ticks(23);
    EXPECT_EQ(burst.moneyObjs.size(), 4u);
    Ticks(1);
    EXPECT_EQ(burst.moneyObjs.size(), 5u);
    // Ends on frame 50, the last one before the burst becomes ready.
    Ticks(26);
    burst.OnTriggerStay(*touch);
    EXPECT_DOUBLE_EQ(burst.stockAmount, 0);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before) << "touching a throwing burst does nothing";
    Ticks(1);
    EXPECT_DOUBLE_EQ(burst.stockAmount, 40);
    for (auto& bill : burst.moneyObjs) {
        ASSERT_TRUE(bill);
        EXPECT_NEAR(bill->GetTransform().Position().y, 0, 1e-4f) << "bills land around the burst";
    }
}

TEST_F(MoneyBurstTest, TouchingAReadyBurstPaysItsValueOnceAndEndsIt) {
    MoneyBurst& burst = MoneyBurst::CreateMoneyBurst({0, 0, 0}, 1);
    burst.Burst(3, 40, {0, 0, 0}, 1, 0, 360);
    Ticks(64);
    ASSERT_DOUBLE_EQ(burst.stockAmount, 40);
    // The burst will destroy itself, after which the plain reference `burst` is no longer usable.
    // This Ref turns false instead, so it can be tested at the end.
    engine::Ref<engine::SceneObject> object(&burst.Owner());
    const double before = Data::Currency().Cash();

    burst.OnTriggerStay(*touch);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 40) << "no multiplier on a burst";
    EXPECT_DOUBLE_EQ(burst.stockAmount, 0);
    EXPECT_TRUE(burst.moneyObjs.empty());
    auto* pop = engine::SceneObject::FindObjectOfType<CollectPop>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->content, "+40");
    burst.OnTriggerStay(*touch);
    burst.CollectMoney();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 40) << "an ended burst pays no more";

    // 120 frames are 1.875 s and the ten that follow make 2.03 s, so the two checks lie on either
    // side of the 2 s.
    Ticks(120);  // 1.9 s
    ASSERT_TRUE(object);
    EXPECT_EQ(Managers::Pool().TryGetPool("Money")->Count(), 3u) << "the bills reached the player";
    Ticks(10);
    EXPECT_FALSE(object) << "the burst is gone 2 s after its collection";
}

TEST_F(MoneyBurstTest, CollectingWhileTheBillsAreStillThrownPaysTheWholeValueOnce) {
    MoneyBurst& burst = MoneyBurst::CreateMoneyBurst({0, 0, 0}, 1);
    const double before = Data::Currency().Cash();
    burst.Burst(5, 40, {0, 0.5f, 0}, 2, 0, 360);
    // Only two of the five bills have left by now, at once and at frame 6. Unlike a touch,
    // CollectMoney does not wait for the throw to end and pays the full 40.
    Ticks(10);
    burst.CollectMoney();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 40);
    // Frame 90 is well past frame 51, when an unstopped throw would have made the value ready. It
    // is also only 1.25 s after the collection, so the burst still exists for the second call.
    Ticks(80);
    burst.CollectMoney();
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 40) << "the stopped throw adds nothing later";
}

}  // namespace

TEST_F(MoneyBurstTest, WalkingIntoAReadyBurstCollectsIt) {
    MoneyBurst& burst = MoneyBurst::CreateMoneyBurst({0, 0, 0}, 1);
    const double before = Data::Currency().Cash();
    burst.Burst(2, 15, {0, 0.5f, 0}, 1, 0, 360);
    // Two bills are ready after 6 + 1 + 26 = 33 frames, so 64 leave a margin.
    Ticks(64);
    EXPECT_DOUBLE_EQ(burst.stockAmount, 15) << "ready";
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before) << "the player stands outside the burst";
    // Steps of 0.1 are small against the radius of 1, so the player cannot jump over the sphere.
    // The walk takes about twenty frames, well under the 2 s after which a collected burst
    // disappears.
    for (float z = 2; z > 0; z -= 0.1f) {
        playerObject->GetTransform().SetPosition({0, 0, z});
        Ticks(1);
    }
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before + 15) << "walking in collects it";
    EXPECT_DOUBLE_EQ(burst.stockAmount, 0);
}
