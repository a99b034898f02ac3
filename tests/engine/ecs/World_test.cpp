/*
 * Tests the World's component records, entity ids and handles through its public calls. The tests
 * write recognisable values, delete or overwrite records, and then look for leftovers: stale
 * fields, captured objects that were not released, moved records or handles that came back to
 * life. Many expectations rely on ids being handed out from 0 upwards in a new world, and on a
 * freed id being reused before a new one is issued.
 */
#include "engine/ecs/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sim::records {

// The fields have no default initialisers, so the zeros expected after Add must come from the
// world value-initialising the record.
struct Eat {
    bool eatComplete;
    float eatTimer;
    float eatTime;
    int initialCount;
};

// Its members own resources, so resetting a record has to release them and not just clear bytes.
struct LineUp {
    std::vector<int> CustomerIds;
    std::string label;
    std::function<void()> callback;
};

// TypeName replaces the type's own name in error messages, which then say DisplayName and not
// Named.
struct Named {
    static constexpr const char* TypeName = "DisplayName";
    int value;
};

template <class T>
struct Box {
    T value;
};

struct PlayerTag {};

}  // namespace sim::records

namespace {

using engine::ecs::EntityHandle;
using engine::ecs::MissingComponentError;
using engine::ecs::World;
using namespace sim::records;

// Returns the message of the expected exception, or a marker text that matches no expected message
// when nothing is thrown. An exception of another type passes through and fails the test.
std::string MissingMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const MissingComponentError& error) {
        return error.what();
    }
    return "<no MissingComponentError>";
}

TEST(WorldGet, MissingComponentMessageNamesEntityAndType) {
    World world;
    // The ids are 0, 1 and 2 in this order, and the expected messages below quote them.
    const int first = world.NewEntity();
    const int holder = world.NewEntity();
    const int lacking = world.NewEntity();
    world.Add<Eat>(holder);
    world.Add<Named>(holder);
    world.Add<PlayerTag>(first);
    world.Add<Eat>(first);
    // From here first is alive without its Eat record and holder is dead with its id not reused,
    // so the cases cover a deleted record as well as a deleted entity.
    world.Delete<Eat>(first);
    world.DelEntity(holder);

    struct Case {
        const char* name;
        std::function<void()> action;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"namespaced type", [&] { world.Get<Eat>(lacking); }, "Entity 2 does not have component of type Eat"},
        {"type with its own name", [&] { world.Get<Named>(lacking); },
         "Entity 2 does not have component of type DisplayName"},
        {"template type", [&] { world.Get<Box<int>>(lacking); },
         "Entity 2 does not have component of type Box<int>"},
        {"record deleted before", [&] { world.Get<Eat>(first); }, "Entity 0 does not have component of type Eat"},
        {"entity deleted before", [&] { world.Get<Eat>(holder); }, "Entity 1 does not have component of type Eat"},
        {"through a const world", [&] { std::as_const(world).Get<LineUp>(first); },
         "Entity 0 does not have component of type LineUp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MissingMessage(c.action), c.expected) << c.name;
    }
    // The game catches it as a plain runtime error.
    EXPECT_THROW(world.Get<Eat>(lacking), std::runtime_error);
}

TEST(WorldAdd, OverwriteGivesFreshRecordInPlace) {
    World world;
    const int entity = world.NewEntity();
    Eat& eat = world.Add<Eat>(entity);
    // Every field gets a non-zero value, so one that the second Add failed to reset would show.
    eat = {true, 2.5f, 4.0f, 3};

    Eat& again = world.Add<Eat>(entity);
    EXPECT_EQ(&again, &eat);
    EXPECT_FALSE(again.eatComplete);
    EXPECT_EQ(again.eatTimer, 0.0f);
    EXPECT_EQ(again.eatTime, 0.0f);
    EXPECT_EQ(again.initialCount, 0);
}

TEST(WorldAdd, RecordIsFreshAfterEveryWayOfComingBack) {
    struct Case {
        const char* name;
        std::function<int(World&, int)> comeBack;  // returns the entity that gets the record again
    };
    const std::vector<Case> cases = {
        {"overwrite", [](World&, int e) { return e; }},
        {"delete then add", [](World& w, int e) { w.Delete<LineUp>(e); return e; }},
        {"entity deleted, id reused", [](World& w, int e) { w.DelEntity(e); return w.NewEntity(); }},
    };
    for (const Case& c : cases) {
        World world;
        const int entity = world.NewEntity();
        // The captured copy raises the use count from 1 to 2. It returns to 1 only when the old
        // record's callback has been destroyed, which makes the count a leak detector.
        auto held = std::make_shared<int>(7);
        LineUp& line = world.Add<LineUp>(entity);
        line.CustomerIds = {4, 5, 6};
        line.label = "counter";
        line.callback = [held] {};

        // line may refer to a deleted record after this call, so it is not used again. In the
        // overwrite case the record is still present, and the next Add has to clear it.
        const int back = c.comeBack(world, entity);
        const LineUp& fresh = world.Add<LineUp>(back);
        EXPECT_TRUE(fresh.CustomerIds.empty()) << c.name;
        EXPECT_TRUE(fresh.label.empty()) << c.name;
        EXPECT_FALSE(fresh.callback) << c.name;
        EXPECT_EQ(held.use_count(), 1) << c.name << ": the old record's callback was not released";
    }
}

TEST(WorldAdd, GetOrAddKeepsAnExistingRecord) {
    World world;
    const int entity = world.NewEntity();
    world.Add<Eat>(entity).initialCount = 5;
    EXPECT_EQ(world.GetOrAdd<Eat>(entity).initialCount, 5);
    // Named was absent, so here GetOrAdd has to create a record, and its value starts at 0.
    EXPECT_EQ(world.GetOrAdd<Named>(entity).value, 0);
    EXPECT_TRUE(world.Has<Named>(entity));
}

TEST(WorldAdd, ReferencesSurviveAddsAndOtherDeletes) {
    World world;
    const int kept = world.NewEntity();
    Eat& eat = world.Add<Eat>(kept);
    eat.initialCount = 42;
    std::vector<int> others;
    // Storage that relocates its elements as it grows, like a plain vector, would move the kept
    // record many times during 5000 adds and leave eat dangling.
    for (int i = 0; i < 5000; ++i) {
        others.push_back(world.NewEntity());
        world.Add<Eat>(others.back()).initialCount = i;
    }
    // Deleting all the other records catches a store that closes gaps by moving the survivors.
    for (int other : others) world.Delete<Eat>(other);

    EXPECT_EQ(&world.Get<Eat>(kept), &eat);
    EXPECT_EQ(eat.initialCount, 42);
}

TEST(WorldDelete, AbsentTypeLeavesEntityUnchanged) {
    const std::vector<std::pair<const char*, std::function<void(World&, int)>>> verbs = {
        {"Delete", [](World& w, int e) { w.Delete<Eat>(e); }},
        {"DeleteIfPresent", [](World& w, int e) { w.DeleteIfPresent<Eat>(e); }},
    };
    for (const auto& [name, deleteEat] : verbs) {
        World world;
        const int entity = world.NewEntity();
        world.Add<Named>(entity).value = 3;
        // The filter is taken before the deletes, so it would notice if removing an absent Eat
        // disturbed the entity's membership.
        auto& filter = world.Filter<engine::ecs::Inc<Named>>();

        deleteEat(world, entity);  // never had it
        world.Add<Eat>(entity);
        deleteEat(world, entity);
        deleteEat(world, entity);  // already gone

        EXPECT_FALSE(world.Has<Eat>(entity)) << name;
        EXPECT_EQ(world.Get<Named>(entity).value, 3) << name;
        EXPECT_TRUE(filter.Contains(entity)) << name;

        const int dead = world.NewEntity();
        world.DelEntity(dead);
        // Deleting from a dead entity or from id -1 is harmless for both verbs, while Add throws
        // std::logic_error for such ids.
        EXPECT_NO_THROW(deleteEat(world, dead)) << name;
        EXPECT_NO_THROW(deleteEat(world, -1)) << name;
    }
}

TEST(WorldRecords, AViewTakenBeforeAnyRecordSeesLaterAddsAndDeletes) {
    World world;
    // The view is taken while no Eat record exists, and the same object is used throughout, so it
    // must follow the pool as records come and go.
    const auto eats = world.RecordsOf<Eat>();
    const int entity = world.NewEntity();
    EXPECT_EQ(eats.TryGet(entity), nullptr);

    world.Add<Eat>(entity).eatTimer = 2;
    // A much larger id makes the pool's lookup table grow.
    int later = entity;
    // entity is 0, so after 100 more entities later is 100.
    for (int i = 0; i < 100; ++i) later = world.NewEntity();
    world.Add<Eat>(later).eatTimer = 5;
    ASSERT_NE(eats.TryGet(entity), nullptr);
    EXPECT_EQ(eats.TryGet(entity), &world.Get<Eat>(entity));
    EXPECT_EQ(eats.TryGet(later)->eatTimer, 5);
    EXPECT_TRUE(eats.Has(later));

    world.Delete<Eat>(entity);
    EXPECT_EQ(eats.TryGet(entity), nullptr);
    EXPECT_FALSE(eats.Has(entity));
    EXPECT_EQ(eats.TryGet(-1), nullptr);
    // Id 1100 was never issued, so a lookup far past the last entity must answer no instead of
    // reading out of range.
    EXPECT_FALSE(eats.Has(later + 1000));
}

TEST(WorldEntities, DelEntityDetachesEveryRecord) {
    World world;
    const int entity = world.NewEntity();
    const int other = world.NewEntity();
    world.Add<Eat>(entity);
    world.Add<LineUp>(entity);
    world.Add<PlayerTag>(entity);
    world.Add<Eat>(other).initialCount = 9;

    world.DelEntity(entity);

    EXPECT_FALSE(world.IsAlive(entity));
    EXPECT_FALSE(world.Has<Eat>(entity));
    EXPECT_FALSE(world.Has<LineUp>(entity));
    EXPECT_FALSE(world.Has<PlayerTag>(entity));
    EXPECT_EQ(world.TryGet<Eat>(entity), nullptr);
    EXPECT_EQ(world.Get<Eat>(other).initialCount, 9);
    EXPECT_EQ(world.EntityCount(), 1);
}

TEST(WorldEntities, ReusedIdHasNewGeneration) {
    World world;
    world.NewEntity();
    // This id is 1, with a living neighbour on either side, so its reuse cannot be mistaken for a
    // fresh id.
    const int id = world.NewEntity();
    world.NewEntity();
    const EntityHandle old = world.Handle(id);
    EXPECT_TRUE(world.IsAlive(old));

    world.DelEntity(id);
    EXPECT_FALSE(world.IsAlive(old));

    EXPECT_EQ(world.NewEntity(), id);
    EXPECT_FALSE(world.IsAlive(old)) << "an old handle must stay dead after its id is reused";
    const EntityHandle current = world.Handle(id);
    EXPECT_TRUE(world.IsAlive(current));
    EXPECT_NE(current, old);
    EXPECT_FALSE(world.IsAlive(EntityHandle{}));
    EXPECT_FALSE(world.IsAlive(EntityHandle{99, 0}));
}

TEST(WorldEntities, MostRecentlyFreedIdComesBackFirst) {
    World world;
    for (int i = 0; i < 4; ++i) world.NewEntity();
    // Freed ids behave like a stack: after freeing 1 and then 3, 3 comes back first, then 1. With
    // none left to reuse, the next id is 4.
    world.DelEntity(1);
    world.DelEntity(3);
    EXPECT_EQ(world.NewEntity(), 3);
    EXPECT_EQ(world.NewEntity(), 1);
    EXPECT_EQ(world.NewEntity(), 4);
}

TEST(WorldEntities, DeadEntityMisuseIsRefused) {
    World world;
    const int entity = world.NewEntity();
    world.DelEntity(entity);
    EXPECT_THROW(world.DelEntity(entity), std::logic_error);
    EXPECT_THROW(world.Add<Eat>(entity), std::logic_error);
    EXPECT_THROW(world.GetOrAdd<Eat>(entity), std::logic_error);
    EXPECT_THROW(world.Handle(entity), std::logic_error);
    EXPECT_THROW(world.Add<Eat>(-1), std::logic_error);
    EXPECT_THROW(world.Add<Eat>(12), std::logic_error);
    EXPECT_EQ(world.EntityCount(), 0);
    EXPECT_EQ(world.NewEntity(), entity) << "a refused second delete must not free the id twice";
    EXPECT_NE(world.NewEntity(), entity);
}

TEST(WorldDestroy, ReleasesEverythingAndStaysUsable) {
    World world;
    const int entity = world.NewEntity();
    auto held = std::make_shared<int>(1);
    world.Add<LineUp>(entity).callback = [held] {};
    const EntityHandle old = world.Handle(entity);

    world.Destroy();

    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(world.EntityCount(), 0);
    EXPECT_FALSE(world.IsAlive(old));
    const int fresh = world.NewEntity();
    // Numbering restarts at 0, so the new entity has the same id as the old handle. The handle
    // must stay dead all the same, which requires the generation to differ after Destroy.
    EXPECT_EQ(fresh, 0);
    EXPECT_FALSE(world.IsAlive(old));
    EXPECT_FALSE(world.Has<LineUp>(fresh));
    EXPECT_TRUE(world.Filter<engine::ecs::Inc<LineUp>>().Empty());
}

}  // namespace
