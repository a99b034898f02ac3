/*
 * Checks how FoodWorld runs its three groups of systems: change-state and then update in a frame,
 * and fixed update in physics steps. Apart from one check of the real schedule, the tests replace
 * groups with small systems that write what they see or do into a list, run frames and compare the
 * list with the expected order. They cover the hand-over of results between groups, what a
 * throwing system stops and logs, and the order in which everything ends. The small systems hold
 * references to the test's variables, which must outlive the groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/ISystem.h"
#include "engine/ecs/Systems.h"
#include "game/simulation/Components.h"
#include "game/simulation/FoodWorld.h"
#include "tests/game/simulation/SimulationFixture.h"

namespace {

using engine::ecs::Inc;
using engine::ecs::World;
namespace Ecs = Project::GamePlay::Ecs;

// The record both sides share: the worker sets done, and the change-state side answers by raising
// state.
struct Phase {
    int state = 0;
    bool done = false;
};

// The change-state side: moves an entity on once its worker marked the state done.
class AdvanceOnDone : public engine::ecs::ISystem {
public:
    void Run(World& world) override {
        for (int e : world.Filter<Inc<Phase>>()) {
            Phase& p = world.Get<Phase>(e);
            // Replacing the whole record also clears done. If it stayed set, the entity would move
            // on again in every later frame.
            if (p.done) p = Phase{p.state + 1, false};
        }
    }
};

// The worker side: records the state it sees each frame and finishes state 0.
class RecordAndFinish : public engine::ecs::ISystem {
public:
    explicit RecordAndFinish(std::vector<int>& seen) : seen_(seen) {}
    void Run(World& world) override {
        for (int e : world.Filter<Inc<Phase>>()) {
            Phase& p = world.Get<Phase>(e);
            seen_.push_back(p.state);
            // Only state 0 is finished, so the entity comes to rest in state 1 and the recorded
            // values settle there.
            if (p.state == 0) p.done = true;
        }
    }

private:
    std::vector<int>& seen_;
};

// Writes its name on each run and a line with the entity count when it ends, so one list shows the
// order of the systems and whether the world was already empty at their end.
class Counting : public engine::ecs::ISystem {
public:
    Counting(std::vector<std::string>& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void Run(World&) override { calls_.push_back(name_); }
    void Destroy(World& world) override { calls_.push_back(name_ + " ended, entities " + std::to_string(world.EntityCount())); }

private:
    std::vector<std::string>& calls_;
    std::string name_;
};

// Reads a record the entity lacks, as a system with a wrong assumption would.
class ReadsMissingEat : public engine::ecs::ISystem {
public:
    explicit ReadsMissingEat(int& target) : target_(target) {}
    void Run(World& world) override { (void)world.Get<Ecs::Eat>(target_); }

private:
    // Held as a reference so that the test can point the running system at another entity without
    // rebuilding the group.
    int& target_;
};

// Systems run in the order they are listed. Init is called here, so the returned group can be
// assigned to FoodWorld ready to run.
std::unique_ptr<engine::ecs::Systems> Group(World& world, std::vector<std::unique_ptr<engine::ecs::ISystem>> systems) {
    auto group = std::make_unique<engine::ecs::Systems>(world);
    for (auto& s : systems) group->Add(std::move(s));
    group->Init();
    return group;
}

// A braced vector would have to copy its elements, which unique_ptr forbids, so the systems are
// moved in one by one. The fold over the comma operator keeps the order of the arguments.
template <class... S>
std::vector<std::unique_ptr<engine::ecs::ISystem>> List(std::unique_ptr<S>... systems) {
    std::vector<std::unique_ptr<engine::ecs::ISystem>> out;
    (out.push_back(std::move(systems)), ...);
    return out;
}

}  // namespace

TEST_F(SimulationTest, ChangeStateResultsAreSeenInTheSameFrameAndWorkerFlagsOnTheNext) {
    std::vector<int> seen;
    World().Add<Phase>(World().NewEntity());
    foodWorld->changeStateSystems = Group(World(), List(std::make_unique<AdvanceOnDone>()));
    foodWorld->updateSystems = Group(World(), List(std::make_unique<RecordAndFinish>(seen)));

    Frames(3);

    // Frame 1 finishes state 0; frame 2's change-state group moves on and its update group sees 1.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1}));
}

TEST_F(SimulationTest, TheRealScheduleRunsEveryFrameWithoutFaults) {
    // These sizes have to be changed together with the real schedule whenever a system is added or
    // removed.
    EXPECT_EQ(foodWorld->changeStateSystems->Size(), 2u);
    EXPECT_EQ(foodWorld->updateSystems->Size(), 32u);
    EXPECT_EQ(foodWorld->fixedUpdateSystems->Size(), 5u);
    Frames(3);
    // A throwing system does not stop the frames but is logged, so the error count is what reveals
    // a fault.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

// The thrower stands second in its group. In the update case "change" and "before" still run and
// "after" does not. In the change-state case the update group is skipped as well, so three frames
// leave three entries instead of six.
TEST_F(SimulationTest, AThrowingSystemEndsItsGroupsForTheFrameAndEachTextIsLoggedOnce) {
    struct Case {
        const char* where;
        bool inChangeState;
        std::vector<std::string> expectedCalls;  // per frame, with the thrower failing
    };
    std::vector<std::string> calls;
    int target = 0;
    for (const Case& c : {Case{"update", false, {"change", "before"}}, Case{"change-state", true, {"change"}}}) {
        SCOPED_TRACE(c.where);
        log->Clear();
        foodWorld->Init();
        // Init ends the groups of the previous case, whose Counting systems then write their
        // closing lines. Clearing the list afterwards keeps those lines out of this case.
        calls.clear();
        target = World().NewEntity();
        int other = World().NewEntity();
        if (c.inChangeState) {
            foodWorld->changeStateSystems = Group(World(), List(std::make_unique<Counting>(calls, "change"),
                                                                std::make_unique<ReadsMissingEat>(target)));
            foodWorld->updateSystems = Group(World(), List(std::make_unique<Counting>(calls, "before")));
        } else {
            foodWorld->changeStateSystems = Group(World(), List(std::make_unique<Counting>(calls, "change")));
            foodWorld->updateSystems = Group(World(), List(std::make_unique<Counting>(calls, "before"),
                                                           std::make_unique<ReadsMissingEat>(target),
                                                           std::make_unique<Counting>(calls, "after")));
        }

        Frames(3);
        std::vector<std::string> expected;
        for (int i = 0; i < 3; ++i) expected.insert(expected.end(), c.expectedCalls.begin(), c.expectedCalls.end());
        EXPECT_EQ(calls, expected) << "the systems after the failure skip every failing frame";
        const std::string first = "Entity " + std::to_string(target) + " does not have component of type Eat";
        // The log holds exactly one text although the same failure happened in three frames.
        EXPECT_EQ(log->Texts(), std::vector<std::string>{first});

        // The other entity lacks Eat too, but its id makes a new text. Two more failing frames
        // therefore raise the error count from one to two and not to three.
        target = other;
        Frames(2);
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 2u) << "a different text is reported once too";

        World().Add<Ecs::Eat>(other);
        calls.clear();
        Frames(1);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), c.inChangeState ? "before" : "after") << "everything runs again once the fault is gone";
    }
    foodWorld->Init();  // the test's groups end while `calls` still exists
}

TEST_F(SimulationTest, DisposalEmptiesTheWorldFirstThenEndsPhysicsUpdateAndChangeStateGroups) {
    std::vector<std::string> calls;
    // One live entity gives the zero counts below their meaning; in an empty world they would
    // prove nothing about the order.
    World().NewEntity();
    foodWorld->changeStateSystems = Group(World(), List(std::make_unique<Counting>(calls, "change")));
    foodWorld->updateSystems = Group(World(), List(std::make_unique<Counting>(calls, "update")));
    foodWorld->fixedUpdateSystems = Group(World(), List(std::make_unique<Counting>(calls, "physics")));

    engine::SceneObject::Destroy(&foodWorld->Owner());
    app.Tick(0.01f);  // no fixed step: only the frame's groups run before the teardown

    // Destroy lets the current frame finish, so "change" and "update" run once more before the
    // closing lines. The groups then end in the reverse of their running order.
    EXPECT_EQ(calls, (std::vector<std::string>{"change", "update", "physics ended, entities 0",
                                               "update ended, entities 0", "change ended, entities 0"}));
    EXPECT_TRUE(log->Contains("FoodWorld OnDestroy"));
    // TryInstance reports that no world is left without making one, so the frames below run with
    // none. Instance is asked only at the very end because it builds a new world.
    EXPECT_EQ(Project::GamePlay::FoodWorld::TryInstance(), nullptr);

    calls.clear();
    Frames(3);
    EXPECT_TRUE(calls.empty()) << "no system runs after the level is gone";
    EXPECT_NE(&Project::GamePlay::FoodWorld::Instance(), nullptr) << "a later request builds a new world";
}
