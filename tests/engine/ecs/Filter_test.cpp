/*
 * Checks that a Filter lists exactly the entities that have its included types and none of its
 * excluded ones, and what happens when that changes while it is being walked. A range-for over a
 * filter is a walk: until the outermost one ends, the filter's list stands still and changes to it
 * are held back, while filters not being walked change at once. World takes part in this, as it
 * holds back freed ids and refuses Destroy during a walk. The first test compares filters with a
 * brute-force check over thousands of random steps.
 */
#include "engine/ecs/Filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/ecs/World.h"

namespace {

using engine::ecs::Exc;
using engine::ecs::Filter;
using engine::ecs::Inc;
using engine::ecs::World;

struct A {
    int value;
};
struct B {
    float value;
};
struct C {};
struct X {};

// Collecting is itself a walk, so the result has the filter's own order, and the walk is over when
// this returns.
std::vector<int> Members(Filter& filter) {
    std::vector<int> members;
    for (int entity : filter) members.push_back(entity);
    return members;
}

std::vector<int> Sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// [SECTION] Membership

TEST(FilterMembership, FollowsEveryAddAndDeleteLikeABruteForceCheck) {
    World world;
    struct FilterCase {
        // The predicate asks the world about each type directly, which gives an answer independent
        // of the filter's own bookkeeping.
        const char* name;
        Filter* filter;
        std::function<bool(int)> expected;
    };
    // Built before any entity exists, so they are kept only by the incremental updates.
    std::vector<FilterCase> filterCases = {
        {"A", &world.Filter<Inc<A>>(), [&](int e) { return world.Has<A>(e); }},
        {"A B", &world.Filter<Inc<A, B>>(), [&](int e) { return world.Has<A>(e) && world.Has<B>(e); }},
        {"A not C", &world.Filter<Inc<A>, Exc<C>>(), [&](int e) { return world.Has<A>(e) && !world.Has<C>(e); }},
        {"A B not C X", &world.Filter<Inc<A, B>, Exc<C, X>>(),
         [&](int e) { return world.Has<A>(e) && world.Has<B>(e) && !world.Has<C>(e) && !world.Has<X>(e); }},
    };

    // A fixed seed repeats the same steps on each run, so the step number in a failure message can
    // be reproduced.
    std::mt19937 random(1234);
    std::vector<int> entities;
    for (int step = 0; step < 3000; ++step) {
        const int op = static_cast<int>(random() % 10);
        // With no entities left a new one is made whatever the draw was; the pick below would
        // otherwise take a remainder by zero.
        if (entities.empty() || op == 0) {
            entities.push_back(world.NewEntity());
            continue;
        }
        const std::size_t pick = random() % entities.size();
        const int entity = entities[pick];
        // The choice ignores what the entity already has, so types are also added twice and
        // deleted when absent, and the filters have to stay right through both.
        const bool add = random() % 2 == 0;
        switch (op) {
            // The casts to void give both arms of the conditional the same type, as adding returns
            // something and deleting does not.
            case 1: add ? (void)world.Add<A>(entity) : world.Delete<A>(entity); break;
            case 2: add ? (void)world.GetOrAdd<B>(entity) : world.DeleteIfPresent<B>(entity); break;
            case 3: add ? (void)world.Add<C>(entity) : world.Delete<C>(entity); break;
            case 4: add ? (void)world.Add<X>(entity) : world.Delete<X>(entity); break;
            case 5:
                // Dropped from the list as well, so that entities holds the live ids alone and the
                // brute-force check never asks about a deleted one.
                world.DelEntity(entity);
                entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(pick));
                break;
            // Draws 6 to 9 land here and just add A or B, which keeps enough entities in the
            // filters to make the comparison worthwhile.
            default: add ? (void)world.GetOrAdd<A>(entity) : (void)world.GetOrAdd<B>(entity); break;
        }
        if (step == 1500) {
            // Built late, so it starts from the entities that exist.
            filterCases.push_back({"B not A", &world.Filter<Inc<B>, Exc<A>>(),
                             [&](int e) { return world.Has<B>(e) && !world.Has<A>(e); }});
        }
        for (const FilterCase& filterCase : filterCases) {
            std::vector<int> expected;
            for (int e : entities) {
                if (filterCase.expected(e)) expected.push_back(e);
            }
            // Both sides are sorted because a filter keeps the order of entry, while expected
            // follows the order in which entities were made.
            ASSERT_EQ(Sorted(Members(*filterCase.filter)), Sorted(expected)) << filterCase.name << " at step " << step;
        }
    }
}

TEST(FilterMembership, SameListsGiveTheSameFilter) {
    World world;
    // Addresses are compared: the world has to hand out one shared object per combination,
    // whatever the order of the types. A differing exclude list makes it another filter.
    Filter* ab = &world.Filter<Inc<A, B>>();
    Filter* ba = &world.Filter<Inc<B, A>>();
    Filter* notCX = &world.Filter<Inc<A>, Exc<C, X>>();
    Filter* notXC = &world.Filter<Inc<A>, Exc<X, C>>();
    Filter* onlyA = &world.Filter<Inc<A>>();
    Filter* notC = &world.Filter<Inc<A>, Exc<C>>();
    EXPECT_EQ(ab, ba);
    EXPECT_EQ(notCX, notXC);
    EXPECT_NE(onlyA, notC);
}

TEST(FilterMembership, EntitiesWalkInTheOrderTheyEntered) {
    World world;
    auto& filter = world.Filter<Inc<A>>();
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(world.NewEntity());
    // Entities enter as 3, 0, 4, 1, and the walk must repeat that order instead of sorting by id.
    // The comparison with plain numbers works because a fresh world numbers its entities from 0.
    for (int id : {3, 0, 4, 1}) world.Add<A>(ids[id]);
    EXPECT_EQ(Members(filter), (std::vector<int>{3, 0, 4, 1}));
}

// [SECTION] Walking

struct WalkCase {
    const char* name;
    // Runs while the walk visits entity 0, the first one.
    std::function<void(World&, Filter&)> atFirst;
    // What the outer walk sees, in order; it is 0, 1, 2 in each case because changes wait. The
    // next field is the membership once the walk is over.
    std::vector<int> visited;
    std::vector<int> after;  // sorted
};

TEST(FilterWalk, MembershipChangesWaitForTheWalkToEnd) {
    const std::vector<WalkCase> cases = {
        {"delete an included type of the visited entity", [](World& w, Filter&) { w.Delete<A>(0); },
         {0, 1, 2}, {1, 2}},
        {"delete an included type of a later entity", [](World& w, Filter&) { w.Delete<A>(2); }, {0, 1, 2}, {0, 1}},
        {"add an excluded type to a later entity", [](World& w, Filter&) { w.Add<X>(1); }, {0, 1, 2}, {0, 2}},
        {"delete the excluded type of an outside entity", [](World& w, Filter&) { w.Delete<X>(3); }, {0, 1, 2},
         {0, 1, 2, 3}},
        {"add an included type to a new entity",
         [](World& w, Filter&) { w.Add<A>(w.NewEntity()); }, {0, 1, 2}, {0, 1, 2, 5}},
        {"delete the visited entity", [](World& w, Filter&) { w.DelEntity(0); }, {0, 1, 2}, {1, 2}},
        {"delete a later entity", [](World& w, Filter&) { w.DelEntity(2); }, {0, 1, 2}, {0, 1}},
        {"leave and come back", [](World& w, Filter&) { w.Delete<A>(1); w.Add<A>(1); }, {0, 1, 2}, {0, 1, 2}},
        {"overwrite an included type", [](World& w, Filter&) { w.Add<A>(1); }, {0, 1, 2}, {0, 1, 2}},
        {"enter and leave", [](World& w, Filter&) { const int e = w.NewEntity(); w.Add<A>(e); w.Delete<A>(e); },
         {0, 1, 2}, {0, 1, 2}},
        {"add and delete a type no filter wants", [](World& w, Filter&) { w.Add<C>(1); w.Delete<C>(2); }, {0, 1, 2},
         {0, 1, 2}},
        {"nested walk deletes; the outer walk still defers",
         [](World& w, Filter& f) {
             // The inner walk deletes A from entity 1 and then ends while the outer walk is still
             // at entity 0. Applying the change at that point would alter the list under the outer
             // walk, so entity 1 must remain until that ends too.
             std::vector<int> inner;
             for (int e : f) {
                 inner.push_back(e);
                 if (e == 1) w.Delete<A>(1);
             }
             EXPECT_EQ(inner, (std::vector<int>{0, 1, 2}));
             EXPECT_TRUE(f.Contains(1)) << "the inner walk ended but the outer one has not";
         },
         {0, 1, 2}, {0, 2}},
    };

    for (const WalkCase& c : cases) {
        World world;
        // Entities 0 to 4 exist, 0 to 3 have A, and 3 also has X. The filter therefore starts with
        // 0, 1 and 2; entity 3 can enter by losing X, and the next new entity gets id 5.
        for (int i = 0; i < 5; ++i) world.NewEntity();
        for (int i : {0, 1, 2, 3}) world.Add<A>(i);
        world.Add<X>(3);
        Filter& filter = world.Filter<Inc<A>, Exc<X>>();

        std::vector<int> visited;
        for (int entity : filter) {
            visited.push_back(entity);
            EXPECT_TRUE(filter.IsWalking());
            if (entity == 0) c.atFirst(world, filter);
        }

        EXPECT_EQ(visited, c.visited) << c.name;
        EXPECT_FALSE(filter.IsWalking()) << c.name;
        // Members starts a new walk, so the held-back changes have to be applied by now.
        EXPECT_EQ(Sorted(Members(filter)), c.after) << c.name;
    }
}

TEST(FilterWalk, FiltersNotBeingWalkedChangeAtOnce) {
    World world;
    for (int i = 0; i < 3; ++i) world.Add<A>(world.NewEntity());
    Filter& walked = world.Filter<Inc<A>>();
    Filter& other = world.Filter<Inc<B>>();
    // Includes A like the walked filter but excludes B, so each entity must leave it the moment B
    // is added, even though the walk over the other filter goes on.
    Filter& overlapping = world.Filter<Inc<A>, Exc<B>>();

    for (int entity : walked) {
        world.Add<B>(entity);
        EXPECT_TRUE(other.Contains(entity));
        EXPECT_FALSE(overlapping.Contains(entity));
    }
    EXPECT_EQ(walked.Size(), 3u);
}

TEST(FilterWalk, ThrowingOutOfAWalkEndsIt) {
    World world;
    for (int i = 0; i < 3; ++i) world.Add<A>(world.NewEntity());
    Filter& filter = world.Filter<Inc<A>>();

    EXPECT_THROW(
        {
            for (int entity : filter) {
                // Held back at first, as entity 0 is being visited. The next line throws, and
                // unwinding out of the loop has to end the walk and apply the deletion, which
                // leaves 1 and 2.
                world.Delete<A>(entity);
                world.Get<B>(entity);  // the missing-component error a broken system raises
            }
        },
        engine::ecs::MissingComponentError);

    EXPECT_FALSE(filter.IsWalking());
    EXPECT_EQ(Sorted(Members(filter)), (std::vector<int>{1, 2}));
    world.Delete<A>(1);
    EXPECT_FALSE(filter.Contains(1)) << "changes after the walk must apply at once";
    // Destroy throws while a walk is open, so this would also reveal one that the exception had
    // left behind.
    EXPECT_NO_THROW(world.Destroy());
}

TEST(FilterWalk, IdFreedDuringAWalkIsReusedOnlyAfterIt) {
    World world;
    for (int i = 0; i < 3; ++i) world.Add<A>(world.NewEntity());
    Filter& filter = world.Filter<Inc<A>>();

    int madeDuringWalk = -1;
    for (int entity : filter) {
        if (entity == 0) {
            world.DelEntity(0);
            // The walked filter still lists 0 at this point. Handing that id out again would tie
            // the new entity to the old one's place, so the id becomes available when the walk has
            // ended.
            madeDuringWalk = world.NewEntity();
        }
    }
    EXPECT_NE(madeDuringWalk, 0);
    EXPECT_EQ(world.NewEntity(), 0);
}

TEST(FilterWalk, DestroyDuringAWalkIsRefused) {
    World world;
    world.Add<A>(world.NewEntity());
    for (int entity : world.Filter<Inc<A>>()) {
        (void)entity;
        // The refusal leaves the world intact: the loop finishes normally, and the same call
        // succeeds after it.
        EXPECT_THROW(world.Destroy(), std::logic_error);
    }
    EXPECT_NO_THROW(world.Destroy());
}

}  // namespace
