#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/device/Joystick.h"
#include "engine/ecs/World.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/simulation/CustomerComponents.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/LineComponents.h"
#include "game/simulation/LinkComponents.h"
#include "game/simulation/Player.h"
#include "game/stations/Counter_Marvok.h"

using namespace engine;

namespace {

constexpr double CounterCost = 50;       // the first build level of spot 1131
constexpr double LevelCounterCash = 10;  // the first level's cash per counter customer

// Headless runs of the first level that share one save folder.
class CounterRun : public ::testing::Test {
protected:
    CounterRun()
        : dir_(std::filesystem::temp_directory_path() / ("restaurant-test-counter-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~CounterRun() override { std::filesystem::remove_all(dir_); }

    std::unique_ptr<restaurant::Runner> Start(double seconds) {
        auto runner = std::make_unique<restaurant::Runner>(restaurant::RunOptions::Parse(
            {"--headless", "--seconds", std::to_string(seconds), "--save-dir", (dir_ / "save").string(), "--report",
             (dir_ / "r.json").string()}));
        runner->Boot();
        return runner;
    }
    // Steps until `done` holds or `seconds` of real time have passed since start; false on a timeout.
    template <class F>
    static bool RunUntil(restaurant::Runner& runner, double seconds, F done) {
        while (!done()) {
            if (runner.App().GetTime().unscaledTime >= seconds || !runner.Step()) return false;
        }
        return true;
    }
    // Steps until `seconds` of real time have passed since start.
    static void RunFor(restaurant::Runner& runner, double seconds) {
        while (runner.App().GetTime().unscaledTime < seconds && runner.Step()) {
        }
    }
    Json Finish(restaurant::Runner& runner) {
        runner.Finish();
        std::ifstream in(dir_ / "r.json");
        return Json::parse(in);
    }

    static Counter_Marvok* TheCounter() {
        SceneObject* spot = SceneObject::Find("SceneProps")->FindChild("StartArea/Build_1131");
        return spot ? spot->TryGetComponent<Counter_Marvok>() : nullptr;
    }
    static Player& ThePlayer() { return *SceneObject::FindObjectOfType<Player>(); }
    static std::vector<EatInSystem::Customer_EatIn*> LineOf(const Counter_Marvok& counter) {
        std::vector<EatInSystem::Customer_EatIn*> out;
        auto* food = SceneObject::FindObjectOfType<Project::GamePlay::FoodWorld>();
        if (!food || counter.EntityId() < 0) return out;
        ecs::World& world = food->EcsWorld();
        for (const ecs::EntityHandle& id : world.Get<Project::GamePlay::Ecs::LineUp>(counter.EntityId()).CustomerIds) {
            if (!world.IsAlive(id)) continue;
            auto* customer = world.Get<Project::GamePlay::Ecs::Customer>(id.id).customer.Get();
            if (customer) out.push_back(customer);
        }
        return out;
    }

    static ecs::World& EcsWorld() { return SceneObject::FindObjectOfType<Project::GamePlay::FoodWorld>()->EcsWorld(); }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(CounterRun, TheBuiltCounterFillsItsLineCountsPaymentsAndStaysBuiltInTheNextRun) {
    {
        auto runner = Start(80);
        ASSERT_TRUE(RunUntil(*runner, 8, [] { return SceneObject::FindObjectOfType<Player>() != nullptr; }));
        Counter_Marvok* counter = TheCounter();
        ASSERT_NE(counter, nullptr) << "spot 1131 carries the counter";
        EXPECT_FALSE(counter->visiable->ActiveInHierarchy()) << "hidden until built";
        RunFor(*runner, 9);
        EXPECT_TRUE(LineOf(*counter).empty()) << "no customers come to an unbuilt counter";

        std::vector<int> built;
        int listenerKey = 0;
        EventCenter::AddListener<int>("OnBuildComplete", &listenerKey, [&](int id) { built.push_back(id); });
        CurrencyDataModel& wallet = Data::Currency();
        const double startCash = wallet.Cash();
        wallet.AddCash(100, "", "");

        // Walk north from the spawn point onto the spot's label and stand there.
        Joystick& joystick = Application::Current().GetOrAddService<Joystick>();
        joystick.Set({0, 1});
        ASSERT_TRUE(RunUntil(*runner, 20, [] { return ThePlayer().Position().z >= 5.8f; }));
        joystick.Release();
        ASSERT_TRUE(RunUntil(*runner, 30, [&] { return !built.empty(); })) << "the price drains while standing";
        EXPECT_EQ(built, std::vector<int>{1131});
        EXPECT_TRUE(counter->visiable->ActiveInHierarchy()) << "the counter shows once built";
        EXPECT_EQ(counter->Level(), 1);
        EXPECT_DOUBLE_EQ(wallet.Cash(), startCash + 100 - CounterCost);
        const double cashAfterBuild = wallet.Cash();

        // The player stays at the counter to cash; customers come in until the line holds eight. With
        // no chairs in the level the front customer waits for a seat before it orders, so nobody
        // takes food or pays yet.
        size_t mostInLine = 0;
        ASSERT_TRUE(RunUntil(*runner, 75, [&] {
            mostInLine = std::max(mostInLine, LineOf(*counter).size());
            return mostInLine >= 8;
        })) << "in line: " << mostInLine;
        EXPECT_TRUE(counter->playerInCashRange) << "the player stands at the counter";
        for (int i = 0; i < 600; ++i) {
            ASSERT_TRUE(runner->Step());
            mostInLine = std::max(mostInLine, LineOf(*counter).size());
        }
        EXPECT_EQ(mostInLine, 8u) << "the line never grows past eight";
        const auto line = LineOf(*counter);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front()->bubbleText, "No Seat!") << "there are no chairs to go to";
        EXPECT_EQ(line.front()->TakenCount(ItemType::Hamburger), 0);
        EXPECT_EQ(counter->storages[0]->Count(), counter->storages[0]->maxCapacity) << "the counter is stocked";
        EXPECT_EQ(counter->customersServed, 0);
        EXPECT_DOUBLE_EQ(wallet.Cash(), cashAfterBuild) << "nobody paid";

        // Until chairs exist, the front customer is made to reach its payment by hand: it pays the
        // level's counter amount once, into the wallet, and the counter counts it.
        const int frontId = EcsWorld().Get<Project::GamePlay::Ecs::LineUp>(counter->EntityId()).CustomerIds.front().id;
        EcsWorld().Add<Project::GamePlay::Ecs::Pay>(frontId);
        for (int i = 0; i < 30; ++i) ASSERT_TRUE(runner->Step());
        EXPECT_EQ(counter->customersServed, 1);
        EXPECT_DOUBLE_EQ(counter->cashEarned, LevelCounterCash);
        EXPECT_DOUBLE_EQ(wallet.Cash(), cashAfterBuild + LevelCounterCash);
        EventCenter::RemoveListener<int>("OnBuildComplete", &listenerKey);

        Json report = Finish(*runner);
        EXPECT_EQ(report["customersServed"], 1);
        EXPECT_DOUBLE_EQ(report["cashEarned"].get<double>(), LevelCounterCash);
    }
    {
        auto runner = Start(20);
        ASSERT_TRUE(RunUntil(*runner, 8, [] { return SceneObject::FindObjectOfType<Player>() != nullptr; }));
        RunFor(*runner, 9);
        Counter_Marvok* counter = TheCounter();
        ASSERT_NE(counter, nullptr);
        EXPECT_TRUE(counter->visiable->ActiveInHierarchy()) << "the saved build shows the counter at once";
        EXPECT_EQ(counter->Level(), 1);
        EXPECT_TRUE(counter->isInit);
    }
}
