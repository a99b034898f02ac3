/*
 * Checks the staff's behaviour tree tasks one at a time. Each task is wrapped in a tree of its
 * own, owned by a staff member from the shipped template, and moves on only when the test ticks
 * that tree, while frames drive the world in between. Tasks take their input and leave their
 * results in shared variables, and act on the staff entity's components, the carriers, the tables'
 * claims and the cash balance, which the tests compare after each tick. The last test loads the
 * shipped graphs against the same task library.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TreeLoader.h"
#include "engine/data/Resources.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/PlayerPrefs.h"
#include "game/simulation/BehaviourTree/FillWait.h"
#include "game/simulation/BehaviourTree/GetNeedCleanTable.h"
#include "game/simulation/BehaviourTree/GiveOrderFoodToTable.h"
#include "game/simulation/BehaviourTree/MoveToTarget.h"
#include "game/simulation/BehaviourTree/PutTrashToSink.h"
#include "game/simulation/BehaviourTree/SetTableAssistant.h"
#include "game/simulation/BehaviourTree/StaffTasks.h"
#include "game/simulation/CustomerManager.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/SpawnManager.h"
#include "game/simulation/TimerComponents.h"
#include "game/stations/Cleaner.h"
#include "game/stations/EatInTable.h"
#include "game/stations/WashUpSink.h"
#include "tests/game/simulation/CustomerFixture.h"

namespace {

using namespace EatInSystem;
using engine::bt::TaskStatus;
namespace BT = Project::GamePlay::BehaviourTree;
namespace Ecs = Project::GamePlay::Ecs;

// One sixtieth of a second, so 120 frames are 2 s.
constexpr float kFrame = 1.0f / 60;

// Staff members from the shipped template with their entities, and each task run in a tree of its own
// owned by one of them.
class StaffTasksTest : public CustomerTest {
protected:
    void SetUp() override {
        CustomerTest::SetUp();
        engine::SceneObject::Create("CustomerManager").AddComponent<CustomerManager>().PauseSpawn(true);
        PlayerPrefs::SetInt("GameLevel", 1);
    }

    // Stats come first, then the entity, then PushCapacity, so the carriers are ready before Load
    // fills them. The staff member has no tables yet; tests that search for one set servingTables
    // themselves.
    Cleaner& MakeStaff(const std::string& name, engine::Vec3 at = {}) {
        auto& staff = engine::Resources::Current().Instantiate("Prefabs/Staff/Cleaner").GetComponent<Cleaner>();
        staff.Owner().SetName(name);
        staff.Owner().GetTransform().SetPosition(at);
        staff.InitStat({3, 3, 0.5f, 2, 1});
        Project::Helper::EcsComponentHelper::CleanerHelper::CreateCleaner(staff);
        staff.PushCapacity();
        return staff;
    }
    template <class T>
    T& Run(Cleaner& owner, std::unique_ptr<T> task) {
        // The reference is taken before the move, after which the pointer is null. It stays valid
        // because the task itself does not move and its tree is kept until the test ends.
        T& ref = *task;
        auto tree = std::make_unique<engine::bt::BehaviorTree>(std::move(task));
        tree->SetOwner(&owner.Owner());
        // Lets a finished task run again on the next tick. The serving and claiming tests rely on
        // this when they tick one tree several times.
        tree->SetRestartWhenComplete(true);
        tree->Start();
        // The vector holds pointers, so a reference to an earlier tree survives when later calls
        // make the vector grow.
        trees.push_back(std::move(tree));
        return ref;
    }
    // The tree started last; Run must have been called before. Tests that need an older tree take
    // it from the list.
    engine::bt::BehaviorTree& Tree() { return *trees.back(); }
    int EntityOf(Cleaner& staff) { return staff.EntityId(); }

    // Wired while inactive, then switched on and given one frame, so callers get a table that has
    // already started. It comes without clean zones, as no test here runs the wipe itself.
    EatInTable& MakeTable(int chairCount) {
        engine::SceneObject& root = engine::SceneObject::Create("Table");
        root.SetActive(false);
        auto& table = root.AddComponent<EatInTable>();
        table.storage.Reset(&engine::SceneObject::Create("Pile", &root).AddComponent<EatInTableStorage>());
        for (int i = 0; i < chairCount; ++i) {
            engine::SceneObject& seat = engine::SceneObject::Create("Chair" + std::to_string(i), &root);
            auto& chair = seat.AddComponent<EatInChair>();
            chair.storageBasePoint.Reset(&engine::SceneObject::Create("Base", &seat));
            table.chairs.emplace_back(&chair);
        }
        root.SetActive(true);
        Frames(1, kFrame);
        return table;
    }
    // The needs are a list of pairs and keep the order they are given in, which the serving test
    // checks. They are in place before the customer reaches the chair.
    Customer_EatIn& Seat(EatInChair& chair, std::vector<std::pair<ItemType, int>> needs) {
        const int e = Project::Manager::SpawnManager::Instance().SpawnCustomerEatIn({}, nullptr, {});
        Customer_EatIn& customer = *World().Get<Ecs::Customer>(e).customer.Get();
        customer.needDic = std::move(needs);
        World().GetOrAdd<Ecs::WaitFood>(e).isFullFillFood = false;
        chair.AddCustomer(customer);
        return customer;
    }
    // Runs one frame per item and one more, so three items take four frames. The last type listed
    // ends up on top.
    void Load(Carrier& carrier, std::initializer_list<ItemType> types) {
        for (ItemType t : types) carrier.Store(&NewItem(t));
        Frames(static_cast<int>(types.size()) + 1, kFrame);
    }
    // A table that is dirty with its trash gone, as a wipe would find it.
    static void MakeDirty(EatInTable& table) {
        for (EatInChair* chair : table.GetChairs()) chair->SetChairState(ChairState::Dirty);
    }

    // Keeps every tree of a test alive, in the order of the Run calls: the first one started is at
    // the front, the latest at the back.
    std::vector<std::unique_ptr<engine::bt::BehaviorTree>> trees;
};

}  // namespace

TEST_F(StaffTasksTest, MoveToTargetWalksByPathRequestOrArrivesAtOnceWithinOneStep) {
    struct Case {
        const char* name;
        engine::Vec3 target;
        bool needArrive;
        bool expectPath;
        TaskStatus first;
    };
    // After the target come three values: whether the task waits for arrival, whether a path
    // request must appear, and what the first tick returns. A request can go with Running or with
    // Success, so the two are checked separately.
    const Case cases[] = {
        {"within one fixed step", {0.01f, 0, 0}, true, false, TaskStatus::Success},
        {"far, waits for arrival", {8, 0, 0}, true, true, TaskStatus::Running},
        {"far, walks on while the tree goes on", {8, 0, 0}, false, true, TaskStatus::Success},
    };
    for (const Case& c : cases) {
        // Each case gets a new staff member, so neither a Seek nor an animator flag from the case
        // before can carry over.
        Cleaner& staff = MakeStaff(c.name);
        engine::SceneObject& point = engine::SceneObject::Create("Point");
        point.GetTransform().SetPosition(c.target);
        point.GetTransform().SetRotation(engine::Quat::Euler(0, 90, 0));
        auto task = std::make_unique<BT::MoveToTarget>();
        task->targetPoint.Set(engine::Ref<engine::SceneObject>(&point));
        task->needRotateToTarget = true;
        task->needArriveToTarget = c.needArrive;
        Run(staff, std::move(task));
        const int e = EntityOf(staff);
        EXPECT_EQ(Tree().Tick(), c.first) << c.name;
        EXPECT_EQ(World().Has<Ecs::Seek>(e), c.expectPath) << c.name;
        engine::Animator& animator = *staff.animator;
        if (!c.needArrive) {
            // This task has already returned Success while the walk goes on, so the flag must be
            // set by the time the first tick is over.
            EXPECT_TRUE(animator.GetBool("IsMoving")) << c.name << ": walking shown by the task";
        }
        if (c.expectPath) {
            // The test plays the part of the movement here. The callback is copied out first,
            // because deleting Seek destroys the record that holds it, and it runs after the
            // deletion, as if the walk were already over.
            auto arrive = World().Get<Ecs::Seek>(e).pathCallback;
            World().Delete<Ecs::Seek>(e);
            arrive();
            // Only the waiting task is ticked again. The other has succeeded, and since its tree
            // restarts, another tick would begin a new walk.
            if (c.needArrive) {
                EXPECT_EQ(Tree().Tick(), TaskStatus::Success) << c.name;
            }
        }
        // Holds for all three cases: a target reached at once sets the turn in the first tick, a
        // walk by the time its callback has run.
        EXPECT_NEAR(World().Get<Ecs::Rotate>(e).targetDegree, 90, 0.01) << c.name << ": turned to the point";
        if (!c.needArrive) {
            EXPECT_FALSE(animator.GetBool("IsMoving")) << c.name << ": and stopped on arrival";
        }
    }
}

TEST_F(StaffTasksTest, FillWaitLastsItsTimeInGameTimeAndNeverWaitsForever) {
    // Two frame lengths tell time from tick counts: 3 s are 180 frames at 1/60 but 60 at 1/20, and
    // both must come out at 3 s.
    for (float dt : {1.0f / 60, 1.0f / 20}) {
        Cleaner& staff = MakeStaff("Waiter");
        auto task = std::make_unique<BT::FillWait>();
        task->waitTime.Set(3);
        Run(staff, std::move(task));
        float elapsed = 0;
        // The tick comes before the frame, so elapsed grows only by frames after which the task is
        // asked again. The bound of 10 s ends the loop should the wait never finish.
        while (Tree().Tick() == TaskStatus::Running && elapsed < 10) {
            app.Tick(dt);
            elapsed += dt;
        }
        // The end can only be noticed on a tick, so the result may be off by one frame: 0.05 s in
        // the slower run, plus a little for rounding.
        EXPECT_NEAR(elapsed, 3, dt + 1e-3) << "frame " << dt;
        EXPECT_FALSE(World().Has<Ecs::FillingCor>(EntityOf(staff))) << "its timer records end with it";
    }

    Cleaner& staff = MakeStaff("Interrupted");
    auto task = std::make_unique<BT::FillWait>();
    task->waitTime.Set(3);
    Run(staff, std::move(task));
    ASSERT_EQ(Tree().Tick(), TaskStatus::Running);
    // Stopping in the middle of the wait has to remove both records, or a timer would keep running
    // for a task that has ended.
    Tree().Stop();
    EXPECT_FALSE(World().Has<Ecs::FillingCor>(EntityOf(staff)));
    EXPECT_FALSE(World().Has<Ecs::ProcessingTime>(EntityOf(staff)));

    Cleaner& idle = MakeStaff("NotTicked");
    auto late = std::make_unique<BT::FillWait>();
    late->waitTime.Set(1);
    Run(idle, std::move(late));
    ASSERT_EQ(Tree().Tick(), TaskStatus::Running);
    // 120 frames are 2 s against a wait of 1 s, so the timer has run out well before the next
    // tick.
    Frames(120, kFrame);  // the timer system ends the wait while the tree is not ticked
    ASSERT_FALSE(World().Has<Ecs::FillingCor>(EntityOf(idle)));
    // A task that took the missing records for a wait not yet begun would return Running here, and
    // could go on like that for as long as ticks come too late.
    EXPECT_EQ(Tree().Tick(), TaskStatus::Success) << "a wait whose records are gone is done, not restarted";
}

TEST_F(StaffTasksTest, ATableClaimKeepsOtherStaffAwayUntilReleasedAndIsHeldWhileTheTableNeedsWiping) {
    EatInTable& table = MakeTable(2);
    MakeDirty(table);
    Cleaner& first = MakeStaff("First");
    Cleaner& second = MakeStaff("Second");
    // Both have the same single table to look after, so the claim is the only thing that can make
    // their searches differ.
    first.servingTables = {engine::Ref<EatInTable>(&table)};
    second.servingTables = {engine::Ref<EatInTable>(&table)};

    auto find = std::make_unique<BT::GetNeedCleanTable>();
    BT::GetNeedCleanTable& firstFind = Run(first, std::move(find));
    ASSERT_EQ(Tree().Tick(), TaskStatus::Success);
    ASSERT_EQ(firstFind.targetTable.Get().Get(), &table);
    auto claim = std::make_unique<BT::SetTableAssistant>();
    // The claim works on the table the search has just found, passed on through the shared
    // variable as in a real tree.
    claim->sharedTable = firstFind.targetTable;
    Run(first, std::move(claim));
    ASSERT_EQ(Tree().Tick(), TaskStatus::Success);
    EXPECT_EQ(table.serveAssistant.Get(), &first.Owner());

    Run(second, std::make_unique<BT::GetNeedCleanTable>());
    EXPECT_EQ(Tree().Tick(), TaskStatus::Failure) << "a claimed table is passed over by the others";

    // The first member's search, started before the claim existed. Ticking it again shows that a
    // claim shuts out the others but not its holder.
    engine::bt::BehaviorTree& firstTree = *trees.front();
    EXPECT_EQ(firstTree.Tick(), TaskStatus::Success) << "the claimer keeps its dirty table";
    EXPECT_EQ(table.serveAssistant.Get(), &first.Owner());

    // A finished wipe imitated by hand: the table's own state and the chairs are all set clean
    // before the search runs again.
    table.SetDirty(false);
    for (EatInChair* chair : table.GetChairs()) chair->SetChairState(ChairState::Clean);
    table.SetIsDirty(false);
    EXPECT_EQ(firstTree.Tick(), TaskStatus::Failure) << "nothing else to wipe";
    // No separate release task has run, so a clean table must lose its claim without one.
    EXPECT_EQ(table.serveAssistant.Get(), nullptr) << "a clean table's claim is released";
}

// A tree that serves another table after claiming one for its trash must not leave the first claimed:
// nobody's wipe search would find it again and its chairs would stay dirty for good.
TEST_F(StaffTasksTest, ClaimingAnotherTableReleasesTheFirstSoItsWipeIsFoundAgain) {
    EatInTable& trashTable = MakeTable(2);
    EatInTable& orderTable = MakeTable(2);
    Cleaner& staff = MakeStaff("Staff");
    Cleaner& other = MakeStaff("Other");
    staff.servingTables = {engine::Ref<EatInTable>(&trashTable), engine::Ref<EatInTable>(&orderTable)};
    other.servingTables = staff.servingTables;

    // Each call builds a new tree and ticks it once. What is known about an earlier claim
    // therefore has to outlive the task that made it.
    auto claim = [this](Cleaner& by, EatInTable& table) {
        auto task = std::make_unique<BT::SetTableAssistant>();
        task->sharedTable = BT::SharedTable(engine::Ref<EatInTable>(&table));
        Run(by, std::move(task));
        return Tree().Tick();
    };
    ASSERT_EQ(claim(staff, trashTable), TaskStatus::Success);
    ASSERT_EQ(claim(staff, orderTable), TaskStatus::Success);
    // The same member now holds the second table, and nobody has asked for the first to be
    // released: the new claim must do that itself.
    EXPECT_EQ(orderTable.serveAssistant.Get(), &staff.Owner());
    EXPECT_EQ(trashTable.serveAssistant.Get(), nullptr) << "a staff member holds one claim";

    // The first table turns dirty meanwhile: the wipe search finds it.
    MakeDirty(trashTable);
    trashTable.SetIsDirty(true);
    auto find = std::make_unique<BT::GetNeedCleanTable>();
    BT::GetNeedCleanTable& search = Run(staff, std::move(find));
    // Had the first table stayed claimed or been forgotten, this search would fail. The order
    // table is also in the list, but it was not made dirty.
    ASSERT_EQ(Tree().Tick(), TaskStatus::Success);
    EXPECT_EQ(search.targetTable.Get().Get(), &trashTable);

    // A claim another staff member took over is not released by the first one's next claim.
    ASSERT_EQ(claim(other, orderTable), TaskStatus::Success);
    ASSERT_EQ(claim(staff, trashTable), TaskStatus::Success);
    // This was the staff member's previous claim, so a release that did not look at the present
    // holder would clear it here and take the table from the other one.
    EXPECT_EQ(orderTable.serveAssistant.Get(), &other.Owner());
    EXPECT_EQ(trashTable.serveAssistant.Get(), &staff.Owner());
}

TEST_F(StaffTasksTest, ServingMovesOneItemPerUpdateFromTheBackCarrierAndPaysSinglePrecisionTips) {
    const_cast<std::vector<int>&>(Config::SundryConfig().TableTipsCashBase()) = {3};
    EatInTable& table = MakeTable(1);
    EatInChair& chair = *table.GetChair(0);
    Seat(chair, {{ItemType::Cola, 2}, {ItemType::Fires, 1}});
    Cleaner& staff = MakeStaff("Waiter");
    // Only the last value, the tip factor, changes; the other stats stay as MakeStaff set them.
    staff.InitStat({3, 3, 0.5f, 2, 0.7f});
    Load(*staff.FrontCarrier(), {ItemType::Cola});
    // After one cola is gone, the other still has the fries' item above or below it in the way, so
    // serving two colas first shows that items are picked by type and not by their place in the
    // stack.
    Load(*staff.BackCarrier(), {ItemType::Cola, ItemType::Fires, ItemType::Cola});
    const double before = Data::Currency().Cash();

    auto task = std::make_unique<BT::GiveOrderFoodToTable>();
    task->table.Set(engine::Ref<EatInTable>(&table));
    Run(staff, std::move(task));
    std::vector<std::pair<int, int>> served;  // Cola, Fires on the chair after each update
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tree().Tick(), TaskStatus::Success) << i;
        // Read right after the tick, before any frame, so an item counts for the chair as soon as
        // it is handed over.
        served.emplace_back(chair.CountOf(ItemType::Cola), chair.CountOf(ItemType::Fires));
        Frames(3, kFrame);
    }
    EXPECT_EQ(served, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}})) << "the order's own order, one item each";
    EXPECT_EQ(staff.FrontCarrier()->CountOf(ItemType::Cola), 1) << "the front carrier serves nothing";
    EXPECT_EQ(staff.BackCarrier()->Count(), 0);
    // The product is rounded to float before it is widened. That gives about 2.0999999 and not
    // 2.1, a gap the double comparison below would notice.
    const double tip = static_cast<double>(3.0f * 0.7f);
    EXPECT_DOUBLE_EQ(Data::Currency().Cash() - before, 3 * tip) << "three tips, each in single precision";
    // The order is complete and the carrier empty, so the task reports Failure; this is how a
    // repeated serving step comes to its end.
    EXPECT_EQ(Tree().Tick(), TaskStatus::Failure) << "nothing left to serve";
}

TEST_F(StaffTasksTest, DroppingAtTheSinkHandsTheTopItemOverAndPaysNothing) {
    Cleaner& staff = MakeStaff("Cleaner");
    // Fires trash is stored last and lies on top, so it is the one that must go.
    Load(*staff.FrontCarrier(), {ItemType::ColaTrash, ItemType::FiresTrash});
    engine::SceneObject& sinkObject = engine::SceneObject::Create("Sink");
    auto& sink = sinkObject.AddComponent<WashUpSink>();
    sink.recyclePoint.Reset(&engine::SceneObject::Create("Recycle", &sinkObject));
    const double before = Data::Currency().Cash();

    auto task = std::make_unique<BT::PutTrashToSink>();
    task->sink.Set(engine::Ref<WashUpSink>(&sink));
    task->carrier.Set(engine::Ref<Carrier>(staff.FrontCarrier()));
    Run(staff, std::move(task));
    EXPECT_EQ(Tree().Tick(), TaskStatus::Success);
    // 40 frames, about 0.67 s, leave time for the item's way to the sink. The tree is not ticked
    // meanwhile, so one tick accounts for one item: two become one.
    Frames(40, kFrame);
    EXPECT_EQ(staff.FrontCarrier()->Count(), 1);
    EXPECT_EQ(staff.FrontCarrier()->CountOf(ItemType::FiresTrash), 0) << "the top item went";
    // The sink task leaves the balance alone, unlike the system loop, which pays for each item
    // dropped.
    EXPECT_DOUBLE_EQ(Data::Currency().Cash(), before);
}

TEST_F(StaffTasksTest, EveryShippedStaffGraphLoadsWithTheTaskLibrary) {
    // One known graph serves only to locate the folder; the loop then takes whatever lies there,
    // so a graph added later is covered without a change here.
    const std::filesystem::path folder = engine::Resources::Current().ResourceFile("BehaviourTrees/TrashCleaner").parent_path();
    int graphs = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Does not stop at the first failure, so a single run names every graph that fails to
        // load.
        EXPECT_NO_THROW(engine::bt::TreeLoader(BT::StaffTasks::Registry()).LoadFile(file.path())) << file.path();
        ++graphs;
    }
    // Without this, an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(graphs, 0);
}
