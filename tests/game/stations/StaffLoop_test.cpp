/*
 * Tests the staff work loop made of the taking, putting and cleaning systems, run by hand after
 * each frame on a real world. One fixture sets a trash cleaner between a dirty table and a sink,
 * the other a waiter between a kitchen and a seated customer. Both empty the staff member's
 * behaviour graph, so that progress comes from the systems alone. The systems hand the work on
 * through marker components on the staff entity, and the tests read those markers, the carriers,
 * the table's claim and the cash balance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/data/Resources.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/BehaviourTree/StaffBehaviour.h"
#include "game/simulation/CleanSystem.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/GoPuttingSystem.h"
#include "game/simulation/GoTakeingSystem.h"
#include "game/progression/AreaProp.h"
#include "game/simulation/SpawnManager.h"
#include "game/simulation/TagComponents.h"
#include "game/framework/SceneVariables.h"
#include "game/stations/ChefTable.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"
#include "game/stations/NormalTableCleaning.h"
#include "game/stations/WashUpSink.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace EatInSystem;
namespace Ecs = Project::GamePlay::Ecs;

// At 0.02 s a frame, 50 steps are one second and the 0.2 s retry below spans ten steps.
constexpr float kFrame = 0.02f;

// A trash cleaner at work with its own table (two trash items on it, all chairs dirty) and its own sink.
class StaffLoopTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        // With spawning paused, the chairs and customers stay as the tests set them up.
        engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>().PauseSpawn(true);
        PlayerPrefs::SetInt("GameLevel", 1);
        staff = &engine::Resources::Current().Instantiate("Prefabs/Staff/Cleaner").GetComponent<Cleaner>();
        // Only the loop drives this staff member, not its tree.
        staff->Owner().GetComponent<Project::GamePlay::BehaviourTree::StaffBehaviour>().graph.clear();
        // Stats are in place before CreateCleaner makes the entity. The last value, 1.5, is the
        // factor the money checks use.
        staff->InitStat({3, 3, 0.1f, 0.2f, 1.5f});
        Project::Helper::EcsComponentHelper::CleanerHelper::CreateCleaner(*staff);

        engine::SceneObject& root = engine::SceneObject::Create("Table");
        // The table is put together while its root is inactive and switched on once complete, so
        // that whatever runs on activation finds the pile, chairs and zone in place.
        root.SetActive(false);
        table = &root.AddComponent<EatInTable>();
        table->storage.Reset(&engine::SceneObject::Create("Pile", &root).AddComponent<EatInTableStorage>());
        table->storage->maxCapacity = 10;
        for (int i = 0; i < 2; ++i) {
            auto& chair = engine::SceneObject::Create("Chair" + std::to_string(i), &root).AddComponent<EatInChair>();
            table->chairs.emplace_back(&chair);
        }
        engine::SceneObject& zoneObject = engine::SceneObject::Create("Zone", &root);
        auto& zone = zoneObject.AddComponent<CleanZone>();
        auto& cleaning = zoneObject.AddComponent<NormalTableCleaning>();
        cleaning.eatinTable.Reset(table);
        cleaning.cleanZone.Reset(&zone);
        table->cleanZones.emplace_back(&zone);
        root.SetActive(true);
        // The table gets its first frame before the dirt and the trash are applied, so its own
        // start cannot undo them.
        Frames(1, kFrame);
        for (EatInChair* chair : table->GetChairs()) chair->SetChairState(ChairState::Dirty);
        table->storage->Store(&NewItem(ItemType::ColaTrash));
        table->storage->Store(&NewItem(ItemType::FiresTrash));
        staff->servingTables = {engine::Ref<EatInTable>(table)};

        engine::SceneObject& sinkObject = engine::SceneObject::Create("Sink");
        sinkObject.GetTransform().SetPosition({6, 0, 0});
        staff->specifiedSink.Reset(&sinkObject.AddComponent<WashUpSink>());
        // Work starts only after the staff member has both its table and its sink, the two ends of
        // the route.
        staff->StartWorking();
        systems.Init(World());
    }
    // The loop's systems run after each frame, as a group would run them.
    struct Loop {
        // The systems belong to the fixture and are not handed to the world, so a plain frame does
        // not run them. The unscheduled test depends on that.
        Ecs::GoTakeingSystem take;
        Ecs::GoPuttingSystem put;
        Ecs::CleanSystem clean;
        // Must be called once before the first Run, with the same world.
        void Init(engine::ecs::World& w) {
            take.Init(w);
            put.Init(w);
            clean.Init(w);
        }
        // Keeps the order of the work: take, put, wipe. A phase that finishes early in a run can
        // then be followed up by the next system in that same run.
        void Run(engine::ecs::World& w) {
            take.Run(w);
            put.Run(w);
            clean.Run(w);
        }
    } systems;
    // With scheduled false the frames pass just the same but the loop stands still, which gives
    // the comparison for the other test.
    void Step(int frames, bool scheduled) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, kFrame);
            if (scheduled) systems.Run(World());
        }
    }

    // Plain pointers to components that live on scene objects; the fixture does not own them.
    Cleaner* staff = nullptr;
    EatInTable* table = nullptr;
};

}  // namespace

TEST_F(StaffLoopTest, UnscheduledTheMarkersStayAndNothingMoves) {
    const double before = Data::Currency().Cash();
    // 200 steps are 4 s in which the staff member could have moved on. That nothing changes shows
    // that the results of the next test are the systems' work.
    Step(200, false);
    EXPECT_TRUE(World().Has<Ecs::GoTakeing>(staff->EntityId()));
    EXPECT_TRUE(table->HasTrash());
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before);
}

TEST_F(StaffLoopTest, RunByHandItTakesTheTrashToTheSinkPaysEachItemAndWipesTheTable) {
    const double before = Data::Currency().Cash();
    // 400 steps give 8 s for the whole round: both items from the pile, the way to the sink at x =
    // 6, the drops, the way back and the wipe.
    Step(400, true);
    EXPECT_FALSE(table->HasTrash());
    EXPECT_TRUE(staff->FrontCarrier()->IsEmpty());
    // Measured as a difference, so the opening balance does not matter: two items at 1.5 raise it
    // by 3.
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 2 * 1.5) << "each item dropped is paid at the trash money";
    EXPECT_FALSE(table->IsDirty()) << "then the table is wiped";
    // The claim has to be gone at the end, or the table would stay reserved for a staff member who
    // has finished with it.
    EXPECT_EQ(table->serveAssistant.Get(), nullptr);
}

namespace {

// A waiter of Area1 at work with its own table, whose one chair holds a customer waiting for two
// hamburgers; the area's kitchen (registered through the scene registry) is locked until a test opens it.
class WaiterLoopTest : public CustomerTest {
protected:
    // Goes from the kitchen through the registry to the staff member, and then on to the table and
    // its customer. StartWorking comes once all of these exist.
    void SetUp() override {
        CustomerTest::SetUp();
        engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>().PauseSpawn(true);
        PlayerPrefs::SetInt("GameLevel", 1);
        engine::SceneObject& props = engine::SceneObject::Create("SceneProps");
        engine::SceneObject& areaObject = engine::SceneObject::Create("Area1", &props);
        // The kitchen hangs below an object marked with its area, and that object below the
        // registry's root. The kitchen is never handed to the waiter directly, so it has to be
        // found by way of this hierarchy.
        areaObject.AddComponent<AreaProp>().area = Area::Area1;
        engine::SceneObject& kitchenObject = engine::SceneObject::Create("Kitchen", &areaObject);
        kitchenObject.GetTransform().SetPosition({-4, 0, 0});
        kitchen = &kitchenObject.AddComponent<ChefTable>();
        kitchen->itemType = ItemType::Hamburger;
        // 0.1 s is five frames, short enough for the kitchen not to hold up the waiter for long.
        kitchen->processingTime = 0.1f;
        kitchen->storage.Reset(&engine::SceneObject::Create("Stack", &kitchenObject).AddComponent<TakeOutStorage>());
        auto& registry = engine::SceneObject::Create("SceneVariables").AddComponent<SceneVariables>();
        registry.SceneProps.Reset(&props);

        staff = &engine::Resources::Current().Instantiate("Prefabs/Staff/Cleaner").GetComponent<Cleaner>();
        staff->Owner().GetComponent<Project::GamePlay::BehaviourTree::StaffBehaviour>().graph.clear();
        // Role and area are set before the entity is made and before work starts, so both steps
        // see a waiter of Area1.
        staff->cleanType = CleanerType::ChefTableOrder;
        staff->serviceArea = Area::Area1;
        staff->InitStat({3, 3, 0.1f, 0.2f, 1.5f});
        Project::Helper::EcsComponentHelper::CleanerHelper::CreateCleaner(*staff);

        engine::SceneObject& root = engine::SceneObject::Create("Table");
        root.GetTransform().SetPosition({4, 0, 0});
        root.SetActive(false);
        table = &root.AddComponent<EatInTable>();
        table->storage.Reset(&engine::SceneObject::Create("Pile", &root).AddComponent<EatInTableStorage>());
        engine::SceneObject& seat = engine::SceneObject::Create("Chair", &root);
        chair = &seat.AddComponent<EatInChair>();
        chair->storageBasePoint.Reset(&engine::SceneObject::Create("Base", &seat));
        table->chairs.emplace_back(chair);
        root.SetActive(true);
        Frames(1, kFrame);
        // A clean table leaves the customer's order as its only need, so the loop has no reason to
        // begin with a wipe.
        table->SetIsDirty(false);
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
        customer = World().Get<Ecs::Customer>(e).customer.Get();
        // The customer is spawned with an empty order and gets this one before sitting down, so
        // the chair never holds it without its needs. The flag below marks it as still waiting for
        // food.
        customer->needDic = {{ItemType::Hamburger, 2}};
        World().GetOrAdd<Ecs::WaitFood>(e).isFullFillFood = false;
        chair->AddCustomer(*customer);
        staff->servingTables = {engine::Ref<EatInTable>(table)};
        staff->StartWorking();
        take.Init(World());
        put.Init(World());
        clean.Init(World());
    }
    // `afterFrame` sees the world between the frame and the loop's systems.
    void Step(int frames, const std::function<void()>& afterFrame = {}) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, kFrame);
            // The check is needed because the default argument is an empty function, and calling
            // one of those throws.
            if (afterFrame) afterFrame();
            take.Run(World());
            put.Run(World());
            clean.Run(World());
        }
    }
    Ecs::GoTakeingSystem take;
    Ecs::GoPuttingSystem put;
    Ecs::CleanSystem clean;

    ChefTable* kitchen = nullptr;
    Cleaner* staff = nullptr;
    EatInTable* table = nullptr;
    EatInChair* chair = nullptr;
    Customer_EatIn* customer = nullptr;
};

}  // namespace

TEST_F(WaiterLoopTest, WithNoUnlockedKitchenTheWaiterRetriesThroughTheWipePhaseUntilOneOpens) {
    const int e = staff->EntityId();
    bool sawWipePhase = false;
    // The phase may last only a few steps, so it is looked for after every frame and remembered
    // once seen. 60 steps are 1.2 s, time for several retries.
    Step(60, [&] { sawWipePhase = sawWipePhase || World().Has<Ecs::GoCleaning>(e); });
    EXPECT_TRUE(sawWipePhase) << "the 0.2 s retry goes through the wipe phase";
    EXPECT_FALSE(World().Has<Ecs::TargetChefTable>(e));
    EXPECT_TRUE(staff->FrontCarrier()->IsEmpty());

    // Nothing else is changed and the staff member is not restarted, so finding the kitchen must
    // come from the retry that is already going round.
    kitchen->SetUnlock(true);
    ChefTable* target = nullptr;
    // 30 steps are 0.6 s, three times the retry delay. The last target seen is kept, because the
    // component may be gone again when the steps end.
    Step(30, [&] {
        if (const auto* t = World().TryGet<Ecs::TargetChefTable>(e)) target = t->targetChefTable.Get();
    });
    EXPECT_EQ(target, kitchen) << "the next retry finds it";
}

TEST_F(WaiterLoopTest, RunByHandTheWaiterFetchesFoodFromTheKitchenAndServesItFromTheFrontStackWithTips) {
    kitchen->SetUnlock(true);
    const double before = Data::Currency().Cash();
    const int e = staff->EntityId();
    bool fullLoad = false;
    // Stops at the second hamburger served, or after 600 steps (12 s), so a loop that gets stuck
    // fails the checks below and does not hang the test.
    for (int i = 0; i < 600 && chair->CountOf(ItemType::Hamburger) < 2; ++i) {
        Step(1);
        // Remembered on the way, since the stack is no longer full once serving has begun.
        fullLoad = fullLoad || staff->FrontCarrier()->IsFull();
    }
    EXPECT_TRUE(fullLoad) << "the waiter takes food until its front stack is full";
    EXPECT_EQ(chair->CountOf(ItemType::Hamburger), 2) << "only what the chair lacks is served";
    EXPECT_TRUE(staff->BackCarrier()->IsEmpty()) << "this loop serves from the front stack";
    // Three were carried and two served, so one stays with the waiter: the load follows the
    // stack's room and not the size of the order.
    EXPECT_EQ(staff->FrontCarrier()->Count(), 1);
    // One tip is 1.5 times the table's base. With a base of 3, say, the two together would be 9.
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 2 * 1.5 * table->TipsCashBase()) << "a tip per item served";
    // The customer's own wait marks it served once its food is there.
    World().Get<Ecs::WaitFood>(customer->EntityId()).isFullFillFood = true;
    Step(5);
    EXPECT_FALSE(World().Has<Ecs::PutFood>(e)) << "nobody left to serve: the put phase ends";
    EXPECT_EQ(table->serveAssistant.Get(), nullptr) << "and the claim is released";
}
