#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/progression/BuildableObject.h"
#include "game/stations/MoneyStock.h"
#include "game/simulation/CustomerComponents.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/LineComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/stations/Counter_Marvok.h"
#include "game/ui/CollectPop.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

constexpr double StartingCash = 120;
constexpr double CounterCost = 50;       // the first build level of spot 1131
constexpr double TableCost = 60;         // the first build level of table spot 1161
constexpr double LevelCounterCash = 10;  // the first level's cash per counter customer

class CounterRun : public HeadlessLevel {
protected:
    CounterRun() : HeadlessLevel("counter") {}

    std::unique_ptr<restaurant::Runner> StartScript(double seconds) {
        return Start(seconds, {"--input", RESTAURANT_SOURCE_DIR "/tests/data/inputs/build-counter.txt"});
    }
    static Counter_Marvok* TheCounter() {
        SceneObject* spot = SceneObject::Find("SceneProps")->FindChild("StartArea/Build_1131");
        return spot ? spot->TryGetComponent<Counter_Marvok>() : nullptr;
    }
    static std::vector<EatInSystem::Customer_EatIn*> LineOf(const Counter_Marvok& counter) {
        std::vector<EatInSystem::Customer_EatIn*> out;
        if (counter.EntityId() < 0) return out;
        ecs::World& world = EcsWorld();
        for (const ecs::EntityHandle& id : world.Get<Project::GamePlay::Ecs::LineUp>(counter.EntityId()).CustomerIds) {
            if (!world.IsAlive(id)) continue;
            auto* customer = world.Get<Project::GamePlay::Ecs::Customer>(id.id).customer.Get();
            if (customer) out.push_back(customer);
        }
        return out;
    }
    static int MoneyPops() {
        int pops = 0;
        for (CollectPop* pop : SceneObject::FindObjectsOfType<CollectPop>())
            if (pop->Owner().Name() == CollectPopName::MoneyPop) ++pops;
        return pops;
    }
};

}  // namespace

// The script builds the counter and one table of two chairs from the starting cash, then the player
// cashes at the counter: two customers get chairs, take a burger, pay and sit; the rest wait in line,
// the front one under "No Seat!", until a chair is wiped clean.
TEST_F(CounterRun, TheScriptBuildsTheCounterAndATableAndCustomersQueueTakeFoodAndPay) {
    {
        auto runner = StartScript(70);
        ASSERT_TRUE(RunUntil(*runner, 8, LevelStarted));
        Counter_Marvok* counter = TheCounter();
        ASSERT_NE(counter, nullptr) << "spot 1131 carries the counter";
        EXPECT_EQ(counter->GetBuild()->GetIBuildable(), counter) << "the spot's builds and upgrades reach the counter";
        ASSERT_NE(counter->moneyStock.Get(), nullptr);
        EXPECT_EQ(counter->moneyStock->ID, 1131) << "the counter's cash pile, used in hotel-type games";
        EXPECT_FALSE(counter->visiable->ActiveInHierarchy()) << "hidden until built";

        std::vector<int> built;
        int listenerKey = 0;
        EventCenter::AddListener<int>("OnBuildComplete", &listenerKey, [&](int id) { built.push_back(id); });
        CurrencyDataModel& wallet = Data::Currency();
        ASSERT_TRUE(RunUntil(*runner, 9, [&] { return wallet.Cash() == StartingCash; })) << "the script's starting cash";
        // Cash paid into a spot leaves the wallet a frame's share at a time while the player stands still.
        double lowest = StartingCash;
        int drainFrames = 0;
        ASSERT_TRUE(RunUntil(*runner, 14, [&] {
            if (wallet.Cash() < lowest - 1e-9) ++drainFrames;
            lowest = std::min(lowest, wallet.Cash());
            return built.size() == 1;
        }));
        EXPECT_EQ(built, std::vector<int>{1131});
        EXPECT_GT(drainFrames, 10) << "the price drains over many frames";
        EXPECT_TRUE(counter->visiable->ActiveInHierarchy()) << "the counter shows once built";
        EXPECT_DOUBLE_EQ(wallet.Cash(), StartingCash - CounterCost);
        ASSERT_TRUE(RunUntil(*runner, 20, [&] { return built.size() == 2; }));
        EXPECT_EQ(built.back(), 1161);
        const double afterBuilds = StartingCash - CounterCost - TableCost;
        EXPECT_DOUBLE_EQ(wallet.Cash(), afterBuilds);

        // Customers come every spawn interval; the first two get the chairs, take their burger and pay
        // the player at the counter, each with a gain pop.
        int mostPops = 0;
        size_t mostInLine = 0;
        std::string frontBubble;
        RunUntil(*runner, 70, [&] {
            mostPops = std::max(mostPops, MoneyPops());
            const auto line = LineOf(*counter);
            mostInLine = std::max(mostInLine, line.size());
            if (!line.empty() && frontBubble.empty()) frontBubble = line.front()->bubbleText;
            return false;
        });
        EXPECT_GE(counter->customersServed, 2);
        EXPECT_DOUBLE_EQ(counter->cashEarned, LevelCounterCash * counter->customersServed);
        EXPECT_DOUBLE_EQ(wallet.Cash(), afterBuilds + counter->cashEarned);
        EXPECT_GE(mostPops, 1) << "payments show a gain pop";
        EXPECT_EQ(mostInLine, 8u) << "the line fills to eight and no further";
        EXPECT_EQ(frontBubble, "No Seat!") << "with both chairs taken or dirty the front customer has no seat";
        EventCenter::RemoveListener<int>("OnBuildComplete", &listenerKey);

        Json report = Finish(*runner);
        EXPECT_EQ(report["customersServed"], counter->customersServed);
        EXPECT_DOUBLE_EQ(report["cashEarned"].get<double>(), counter->cashEarned);
    }
    {
        auto runner = Start(12);
        ASSERT_TRUE(RunUntil(*runner, 9, LevelStarted));
        RunFor(*runner, 9);
        Counter_Marvok* counter = TheCounter();
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(counter->visiable->ActiveInHierarchy()) << "the saved build shows the counter at once";
        EXPECT_EQ(counter->Level(), 1);
        EXPECT_TRUE(counter->isInit);
    }
}
