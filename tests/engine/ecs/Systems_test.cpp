/*
 * Checks when, and in what order, a Systems group calls Init, Run and Destroy on its systems. Stub
 * systems append "name:Phase" to a string log owned by the test, and comparing the whole log
 * exposes a missing, extra or misplaced call. The tests create the world and the log before the
 * group, because the stubs keep a reference to the log and must not outlive it.
 */
#include "engine/ecs/Systems.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/ecs/World.h"

namespace {

using engine::ecs::ISystem;
using engine::ecs::Systems;
using engine::ecs::World;

struct Counter {
    int runs;
};

// Logs a call before doing its work, so a call that throws still leaves its entry. filter_ stays
// null until Init completes and Run dereferences it unchecked, so Run needs a completed Init.
// Destroy touches neither the filter nor the world.
class Recorder : public ISystem {
public:
    Recorder(std::string name, std::vector<std::string>& log, bool throwInRun = false, bool throwInInit = false)
        : name_(std::move(name)), log_(log), throwInRun_(throwInRun), throwInInit_(throwInInit) {}

    void Init(World& world) override {
        log_.push_back(name_ + ":Init");
        if (throwInInit_) throw std::runtime_error("init failed");
        filter_ = &world.Filter<engine::ecs::Inc<Counter>>();
    }
    void Run(World& world) override {
        log_.push_back(name_ + ":Run");
        for (int entity : *filter_) ++world.Get<Counter>(entity).runs;
        // No test attaches a Recorder* component, so this lookup throws MissingComponentError. It
        // follows the loop, so the counters have already been raised.
        if (throwInRun_) world.Get<Recorder*>(0);
    }
    void Destroy(World&) override { log_.push_back(name_ + ":Destroy"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool throwInRun_;
    bool throwInInit_;
    engine::ecs::Filter* filter_ = nullptr;
};

TEST(Systems, InitAndRunInListOrderDestroyInReverse) {
    World world;
    world.Add<Counter>(world.NewEntity());
    std::vector<std::string> log;
    Systems group(world);
    group.Add(std::make_unique<Recorder>("a", log))
        .Add(std::make_unique<Recorder>("b", log))
        .Add(std::make_unique<Recorder>("c", log));

    group.Init();
    group.Run();
    group.Run();
    group.Destroy();

    EXPECT_EQ(log, (std::vector<std::string>{"a:Init", "b:Init", "c:Init", "a:Run", "b:Run", "c:Run", "a:Run",
                                             "b:Run", "c:Run", "c:Destroy", "b:Destroy", "a:Destroy"}));
    // One entity, three systems and two runs give 1 * 3 * 2 = 6, counted up from a fresh record's
    // 0.
    EXPECT_EQ(world.Get<Counter>(0).runs, 6);
}

TEST(Systems, ThrowingSystemStopsThatRunOnly) {
    World world;
    world.Add<Counter>(world.NewEntity());
    std::vector<std::string> log;
    Systems group(world);
    group.Add(std::make_unique<Recorder>("a", log))
        .Add(std::make_unique<Recorder>("b", log, /*throwInRun=*/true))
        .Add(std::make_unique<Recorder>("c", log));
    group.Init();
    log.clear();

    EXPECT_THROW(group.Run(), engine::ecs::MissingComponentError);
    // A throw must not disable the group: a runs again, b throws again, and c is reached neither
    // time.
    EXPECT_THROW(group.Run(), engine::ecs::MissingComponentError);

    EXPECT_EQ(log, (std::vector<std::string>{"a:Run", "b:Run", "a:Run", "b:Run"}));
    EXPECT_FALSE(world.Filter<engine::ecs::Inc<Counter>>().IsWalking());
}

struct Tag {};

// Declares the filter of Tag, and optionally that of Counter, as the ones its Run walks.
class Walker : public ISystem {
public:
    Walker(std::string name, std::vector<std::string>& log, bool alsoCounters)
        : name_(std::move(name)), log_(log), alsoCounters_(alsoCounters) {}

    void Init(World& world) override {
        RunsOn(world.Filter<engine::ecs::Inc<Tag>>());
        if (alsoCounters_) RunsOn(world.Filter<engine::ecs::Inc<Counter>>());
    }
    void Run(World&) override { log_.push_back(name_ + ":Run"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool alsoCounters_;
};

TEST(Systems, SystemWhoseWalkedFiltersAreAllEmptyIsSkippedUntilOneHasAnEntity) {
    World world;
    std::vector<std::string> log;
    Systems group(world);
    // "tags" depends on Tag alone and "both" on Tag or Counter. "plain" also holds a filter, but
    // never passes it to RunsOn, so an empty filter does not hold it back.
    group.Add(std::make_unique<Walker>("tags", log, false))
        .Add(std::make_unique<Walker>("both", log, true))
        .Add(std::make_unique<Recorder>("plain", log));
    group.Init();
    log.clear();

    group.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"plain:Run"})) << "a system declaring no filters always runs";

    log.clear();
    const int entity = world.NewEntity();
    world.Add<Counter>(entity);
    group.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"both:Run", "plain:Run"})) << "one of its filters is enough";

    log.clear();
    world.Add<Tag>(entity);
    group.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"tags:Run", "both:Run", "plain:Run"}));

    log.clear();
    // Both filters empty again while the entity stays undeleted, so skipping follows the filters
    // and not the number of entities.
    world.Delete<Tag>(entity);
    world.Delete<Counter>(entity);
    group.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"plain:Run"}));
}

TEST(Systems, DestroyEndsOnlySystemsWhoseInitCompleted) {
    World world;
    std::vector<std::string> log;
    Systems group(world);
    group.Add(std::make_unique<Recorder>("a", log))
        .Add(std::make_unique<Recorder>("b", log, false, /*throwInInit=*/true))
        .Add(std::make_unique<Recorder>("c", log));

    // b throws halfway through the list, so c is never started and Destroy has only a to end.
    EXPECT_THROW(group.Init(), std::runtime_error);
    group.Destroy();

    EXPECT_EQ(log, (std::vector<std::string>{"a:Init", "b:Init", "a:Destroy"}));
}

TEST(Systems, LifecycleMisuse) {
    World world;
    std::vector<std::string> log;
    Systems group(world);
    group.Add(std::make_unique<Recorder>("a", log));
    EXPECT_THROW(group.Add(nullptr), std::logic_error);
    EXPECT_THROW(group.Run(), std::logic_error) << "running before Init";

    group.Init();
    EXPECT_THROW(group.Init(), std::logic_error);
    EXPECT_THROW(group.Add(std::make_unique<Recorder>("late", log)), std::logic_error);

    // The game destroys the world before its groups.
    world.Destroy();
    // The first call still ends a. The second adds no entry, and Run after Destroy does nothing
    // quietly, whereas Run before Init throws.
    group.Destroy();
    group.Destroy();
    group.Run();
    EXPECT_EQ(log, (std::vector<std::string>{"a:Init", "a:Destroy"}));
}

}  // namespace
