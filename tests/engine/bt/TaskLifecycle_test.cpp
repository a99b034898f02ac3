/*
 * Pins down when a behaviour tree calls its tasks' hooks and what Start, Tick and Stop do to a
 * run. Build turns the JSON of a root task into a tree owned by the fixture's recorder, the test
 * tasks write name.hook lines into it, and TakeLines empties it so that expectations compare one
 * step at a time. The last tests leave the recorder aside and check the tree's guards: a missing
 * root, an owner of another type, a change of shape during a run.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TreeLoader.h"
#include "engine/log/Sinks.h"
#include "tests/engine/bt/TestTasks.h"

namespace {

using bt_test::Recorder;
using engine::bt::BehaviorTree;
using engine::bt::TaskStatus;
using testing::ElementsAre;
using testing::IsEmpty;

class TaskLifecycle : public testing::Test {
protected:
    TaskLifecycle() { bt_test::RegisterTestTasks(registry_); }

    // The owner goes in before the caller starts the tree, because awake lines are recorded during
    // Start. The tree is handed a pointer to a fixture member, so it must not outlive the fixture.
    std::unique_ptr<BehaviorTree> Build(const char* root) {
        auto tree = engine::bt::TreeLoader(registry_).Load(nlohmann::json{{"root", nlohmann::json::parse(root)}});
        tree->SetOwner(&recorder_);
        return tree;
    }
    std::vector<std::string> TakeLines() { return std::exchange(recorder_.lines, {}); }

    engine::bt::TaskRegistry registry_;
    Recorder recorder_;
};

TEST_F(TaskLifecycle, HooksRunInDocumentedOrderAndRunningChildResumes) {
    auto tree = Build(R"({"type": "RecSequence", "name": "seq", "children": [
        {"type": "Script", "name": "a", "script": "RRS"},
        {"type": "Script", "name": "b", "script": "S"}]})");

    tree->Start();
    EXPECT_THAT(TakeLines(), ElementsAre("seq.awake", "a.awake", "b.awake"));

    EXPECT_EQ(tree->Tick(), TaskStatus::Running);
    EXPECT_THAT(TakeLines(), ElementsAre("seq.start", "a.start", "a.update"));
    EXPECT_EQ(tree->Tick(), TaskStatus::Running);
    EXPECT_THAT(TakeLines(), ElementsAre("a.update"));
    // The third letter of "RRS" is Success, so the sequence moves on to b within the same tick and
    // ends together with it.
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_THAT(TakeLines(), ElementsAre("a.update", "a.end", "b.start", "b.update", "b.end", "seq.end"));

    EXPECT_FALSE(tree->IsRunning());
    // A finished tree repeats its last status without running a hook.
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(TaskLifecycle, StopEndsRunningTasksDeepestFirstAndAwakeStaysOnce) {
    auto tree = Build(R"({"type": "RecSequence", "name": "outer", "children": [
        {"type": "Script", "name": "a", "script": "S"},
        {"type": "RecSequence", "name": "inner", "children": [{"type": "Script", "name": "b", "script": "R"}]},
        {"type": "Script", "name": "c"}]})");
    tree->Start();
    tree->Tick();
    TakeLines();

    tree->Stop();
    // Task a ended during its own tick and c had not started, so neither has an end line here.
    EXPECT_THAT(TakeLines(), ElementsAre("b.end", "inner.end", "outer.end"));
    EXPECT_FALSE(tree->IsRunning());
    tree->Tick();
    EXPECT_THAT(TakeLines(), IsEmpty());
    tree->Stop();
    EXPECT_THAT(TakeLines(), IsEmpty());

    tree->Start();
    tree->Tick();
    // A second Start brings no awake lines. Task a plays "S" again because the last run of a
    // script repeats.
    EXPECT_THAT(TakeLines(), ElementsAre("outer.start", "a.start", "a.update", "a.end", "inner.start", "b.start",
                                         "b.update"));
}

class StopTreeTask : public engine::bt::Action {
protected:
    TaskStatus OnUpdate() override {
        Tree()->Stop();
        return TaskStatus::Success;
    }
};

TEST_F(TaskLifecycle, StopFromATaskTakesEffectWhenTheTickEnds) {
    registry_.Register<StopTreeTask>("StopTree");
    auto tree = Build(R"({"type": "Sequence", "children": [
        {"type": "StopTree"}, {"type": "Script", "name": "b", "script": "R"}]})");
    tree->Start();
    EXPECT_EQ(tree->Tick(), TaskStatus::Running);
    // Although StopTree ran first, b still starts and updates in this tick, and Tick answers
    // Running; the stop then adds b.end.
    EXPECT_THAT(TakeLines(), ElementsAre("b.awake", "b.start", "b.update", "b.end"));
    EXPECT_FALSE(tree->IsRunning());
}

TEST_F(TaskLifecycle, RestartWhenCompleteBeginsANewRunOnTheNextTick) {
    auto tree = Build(R"({"type": "Script", "name": "a", "script": "S|F"})");
    tree->SetRestartWhenComplete(true);
    tree->Start();
    TakeLines();
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_TRUE(tree->IsRunning());
    // The restarted run plays the second part of "S|F", hence Failure. Two ticks give two updates,
    // so the restart does not squeeze into the tick that finished the first run.
    EXPECT_EQ(tree->Tick(), TaskStatus::Failure);
    EXPECT_THAT(TakeLines(), ElementsAre("a.start", "a.update", "a.end", "a.start", "a.update", "a.end"));
}

TEST_F(TaskLifecycle, StartWithoutRootLogsAndStaysStopped) {
    auto sink = std::make_shared<engine::MemorySink>();
    engine::Log::AddSink(sink);
    BehaviorTree tree;
    tree.SetName("empty");
    tree.Start();
    // The log is shared by the whole process, so the sink comes out before the checks; the local
    // pointer keeps its text readable.
    engine::Log::RemoveSink(sink);
    EXPECT_FALSE(tree.IsRunning());
    EXPECT_TRUE(sink->Contains("behaviour tree 'empty' has no root task"));
}

TEST_F(TaskLifecycle, OwnerLookupNamesBothTypesOnMismatch) {
    BehaviorTree tree;
    tree.SetName("t");
    EXPECT_EQ(tree.TryGetOwner<int>(), nullptr);
    EXPECT_THROW(tree.GetOwner<int>(), std::logic_error);
    tree.SetOwner(3.5f);
    EXPECT_FLOAT_EQ(tree.GetOwner<float>(), 3.5f);
    try {
        tree.GetOwner<int>();
        FAIL() << "expected a throw";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("owner is float, not int"));
    }
}

TEST_F(TaskLifecycle, ShapeIsFixedWhileRunning) {
    auto tree = Build(R"({"type": "Sequence", "children": [{"type": "Script", "script": "R"}]})");
    tree->Start();
    // The "R" script keeps the tree running after this tick, which is the state in which both
    // changes below must throw.
    tree->Tick();
    auto& root = dynamic_cast<engine::bt::ParentTask&>(*tree->Root());
    EXPECT_THROW(root.Add<bt_test::ScriptedTask>(), std::logic_error);
    EXPECT_THROW(tree->SetRoot(nullptr), std::logic_error);
}

}  // namespace
