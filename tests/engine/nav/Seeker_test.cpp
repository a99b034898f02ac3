/*
 * Checks how a Seeker hands path searches to a NavSystem and gets the corners back through a
 * callback. StartPath only queues a search; NavSystem::Update runs it and calls the callback, so
 * the tests start searches, call Update and then look at what was recorded. The fixture supplies
 * the system, a main floor, an island that can't be reached from it, and a log of deliveries. The
 * cases cover replacing, cancelling, moving and destroying seekers, also from inside a callback,
 * and the per-update budget.
 */
#include "engine/nav/Seeker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavSystem.h"
#include "tests/engine/nav/NavTestShapes.h"

namespace engine::nav {
namespace {

using test::FloorRect;

class SeekerTest : public ::testing::Test {
protected:
    // The main floor ends at x 10 and the island begins at x 20, so nothing joins them unless a
    // test adds a floor between.
    SeekerTest() {
        system.Mesh().AddFloor(FloorRect(-10, -10, 10, 10));
        system.Mesh().AddFloor(FloorRect(20, -2, 24, 2));  // island
    }

    // A callback that records what it received under a name.
    Seeker::PathCallback Record(std::string name) {
        // The callback captures the fixture and its own copy of the name. The corners are copied,
        // so a test can look at them after the callback has returned.
        return [this, name = std::move(name)](const std::vector<NavPoint>& corners) {
            delivered.push_back(name);
            lastCorners = corners;
        };
    }

    NavSystem system;
    std::vector<std::string> delivered;
    std::vector<NavPoint> lastCorners;
};

TEST_F(SeekerTest, DeliversOnlyFromUpdateWithTheStartFirst) {
    Seeker seeker(system);
    seeker.StartPath({-5, 0, -5}, {5, 0, 5}, Record("a"));
    // StartPath must not call back by itself, even for a short path on one floor.
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(seeker.IsSearching());

    system.Update();

    EXPECT_EQ(delivered, std::vector<std::string>{"a"});
    EXPECT_FALSE(seeker.IsSearching());
    ASSERT_GE(lastCorners.size(), 2u);
    EXPECT_EQ(lastCorners.front().x, -5.0f);
    EXPECT_EQ(lastCorners.front().z, -5.0f);
    EXPECT_NEAR(lastCorners.back().x, 5.0f, 0.05f);
    EXPECT_NEAR(lastCorners.back().z, 5.0f, 0.05f);

    // A finished search is gone from the queue, so a second update must not deliver it again.
    system.Update();
    EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(SeekerTest, UnreachableTargetsDeliverFewerThanTwoCorners) {
    // The first target lies on the island, on a floor but cut off; the second lies far from any
    // floor.
    for (const NavPoint target : {NavPoint{22, 0, 0}, NavPoint{200, 0, 0}}) {
        Seeker seeker(system);
        // Five dummy corners are put in first, so the check below passes only if the callback ran
        // and overwrote them.
        lastCorners.assign(5, NavPoint{});
        seeker.StartPath({0, 0, 0}, target, Record("x"));
        system.Update();
        EXPECT_LT(lastCorners.size(), 2u) << target.x;
    }
    EXPECT_EQ(delivered.size(), 2u);
}

TEST_F(SeekerTest, NewSearchReplacesThePendingOne) {
    Seeker seeker(system);
    seeker.StartPath({0, 0, 0}, {5, 0, 0}, Record("first"));
    seeker.StartPath({0, 0, 0}, {-5, 0, 0}, Record("second"));
    EXPECT_EQ(system.PendingSearchCount(), 1u);

    system.Update();
    // The second update would bring out the first search if it had merely been put off rather than
    // replaced.
    system.Update();

    EXPECT_EQ(delivered, std::vector<std::string>{"second"});
    EXPECT_NEAR(lastCorners.back().x, -5.0f, 0.05f);
}

TEST_F(SeekerTest, CancelAndDestructionDropThePendingSearch) {
    Seeker cancelled(system);
    cancelled.StartPath({0, 0, 0}, {5, 0, 0}, Record("cancelled"));
    cancelled.Cancel();
    auto destroyed = std::make_unique<Seeker>(system);
    destroyed->StartPath({0, 0, 0}, {5, 0, 0}, Record("destroyed"));
    destroyed.reset();
    // Cancel and the destructor must both take the search out of the system's queue at once,
    // before an update runs.
    EXPECT_EQ(system.PendingSearchCount(), 0u);

    system.Update();

    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(cancelled.IsSearching());
}

TEST_F(SeekerTest, MovedSeekerKeepsItsSearch) {
    Seeker original(system);
    original.StartPath({0, 0, 0}, {5, 0, 0}, Record("moved"));
    Seeker moved(std::move(original));
    original = Seeker(system);  // the moved-from seeker is reused; dropping its old state must not cancel
    EXPECT_TRUE(moved.IsSearching());
    EXPECT_FALSE(original.IsSearching());

    system.Update();

    EXPECT_EQ(delivered, std::vector<std::string>{"moved"});
}

TEST_F(SeekerTest, CallbackMayStartTheNextSearchWhichWaitsForTheNextUpdate) {
    Seeker seeker(system);
    int legs = 0;
    // The callback passes itself on to the next search, so it needs a named std::function,
    // captured by reference, that outlives the last Update. Both ends of each leg lie on the main
    // floor, which is why corners.back() may be read.
    std::function<void(const std::vector<NavPoint>&)> next = [&](const std::vector<NavPoint>& corners) {
        ++legs;
        // The seeker already counts as idle while its callback runs, so the callback can start a
        // new search on it.
        EXPECT_FALSE(seeker.IsSearching());
        seeker.StartPath(corners.back(), {-corners.back().x, 0, 0}, next);
    };
    seeker.StartPath({-5, 0, 0}, {5, 0, 0}, next);

    system.Update();
    // The search started inside the callback is pending by now, yet it must wait. Otherwise a
    // callback that restarts itself would keep one update going without end.
    EXPECT_EQ(legs, 1);
    EXPECT_TRUE(seeker.IsSearching());
    system.Update();
    EXPECT_EQ(legs, 2);
}

TEST_F(SeekerTest, CallbackCancellingAnotherSeekerStopsItsDeliveryThisUpdate) {
    // The victim is held by pointer so that the other seeker's callback can destroy it in the
    // middle of an update.
    auto victim = std::make_unique<Seeker>(system);
    Seeker first(system);
    // This search is started before the victim's. Searches run oldest first, so the callback
    // destroys the victim while its search is still waiting in the same update.
    first.StartPath({0, 0, 0}, {5, 0, 0}, [&](const std::vector<NavPoint>&) {
        delivered.push_back("first");
        victim.reset();
    });
    victim->StartPath({0, 0, 0}, {-5, 0, 0}, Record("victim"));

    system.Update();
    system.Update();

    EXPECT_EQ(delivered, std::vector<std::string>{"first"});
}

TEST_F(SeekerTest, BudgetSpreadsSearchesOverUpdatesOldestFirst) {
    system.SetSearchesPerUpdate(2);
    Seeker a(system), b(system), c(system);
    // The start order c, a, b differs from the construction order a, b, c, so the result shows
    // that the queue follows the StartPath calls. With two searches per update, c and a come first
    // and b is left for the next.
    c.StartPath({0, 0, 0}, {1, 0, 0}, Record("c"));
    a.StartPath({0, 0, 0}, {2, 0, 0}, Record("a"));
    b.StartPath({0, 0, 0}, {3, 0, 0}, Record("b"));

    system.Update();
    EXPECT_EQ(delivered, (std::vector<std::string>{"c", "a"}));
    EXPECT_TRUE(b.IsSearching());
    system.Update();
    EXPECT_EQ(delivered, (std::vector<std::string>{"c", "a", "b"}));
}

TEST_F(SeekerTest, UpdateBuildsFloorsSwitchedOnSinceTheLastFrame) {
    // The bridge spans x 9 to 21 and overlaps both the main floor and the island by 1 m. It is
    // added switched off, so the first search finds no way across.
    const NavFloorId bridge = system.Mesh().AddFloor(FloorRect(9, -1, 21, 1), false);
    Seeker seeker(system);
    seeker.StartPath({0, 0, 0}, {22, 0, 0}, Record("closed"));
    system.Update();
    EXPECT_LT(lastCorners.size(), 2u);

    // No rebuild is asked for here; the next Update must take in the change before it runs the
    // search.
    system.Mesh().SetFloorActive(bridge, true);
    seeker.StartPath({0, 0, 0}, {22, 0, 0}, Record("open"));
    system.Update();
    ASSERT_GE(lastCorners.size(), 2u);
    EXPECT_NEAR(lastCorners.back().x, 22.0f, 0.05f);
}

// The system is held by pointer, outside the fixture, so that it can be destroyed while the seeker
// still has a search pending.
TEST(SeekerLifetimeTest, SeekerOutlivingItsSystemNeverCompletes) {
    auto system = std::make_unique<NavSystem>();
    system->Mesh().AddFloor(FloorRect(-5, -5, 5, 5));
    Seeker seeker(*system);
    bool called = false;
    seeker.StartPath({0, 0, 0}, {1, 0, 1}, [&](const std::vector<NavPoint>&) { called = true; });
    system.reset();

    EXPECT_FALSE(seeker.IsSearching());
    // Starting a search after the system is gone must do nothing: no crash and no callback.
    seeker.StartPath({0, 0, 0}, {1, 0, 1}, [&](const std::vector<NavPoint>&) { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine::nav
