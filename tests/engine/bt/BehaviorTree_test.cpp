// A staff-like loop: one task finds a dirty table and writes it to a shared variable, a second walks
// there over several ticks, a third reads the same variable to clean that table.
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/bt/Action.h"
#include "engine/bt/TreeLoader.h"

namespace {

using engine::bt::SharedVariable;
using engine::bt::TaskStatus;
using testing::ElementsAre;

// The world the tasks act on, handed to the tree as its owner. It also keeps the evidence for the
// tests: the tables reached, in order, and the number of walks cut short.
struct Restaurant {
    std::vector<int> dirtyTables;
    std::vector<int> walkedTo;
    int aborted = 0;
};

// Writes the first dirty table to the shared variable without removing it from the list.
// CleanTable removes it later, so an interrupted round leaves the table dirty to be found again.
class FindDirtyTable : public engine::bt::Action {
public:
    SharedVariable<int> targetTable;

protected:
    // The owner is fetched once and kept, so it must be set on the tree before the tasks awake.
    void OnAwake() override { restaurant_ = GetOwner<Restaurant*>(); }
    TaskStatus OnUpdate() override {
        if (restaurant_->dirtyTables.empty()) return TaskStatus::Failure;
        targetTable.Set(restaurant_->dirtyTables.front());
        return TaskStatus::Success;
    }

private:
    Restaurant* restaurant_ = nullptr;
};

class WalkToTable : public engine::bt::Action {
public:
    SharedVariable<int> targetTable;
    int steps = 1;

protected:
    // Reloads the counter for every run. With steps = 2 the first update leaves 1 and answers
    // Running, and the second leaves 0 and succeeds. With steps = 1 the walk is over in its first
    // update.
    void OnStart() override { left_ = steps; }
    TaskStatus OnUpdate() override {
        if (--left_ > 0) return TaskStatus::Running;
        GetOwner<Restaurant*>()->walkedTo.push_back(targetTable.Get());
        return TaskStatus::Success;
    }
    // Runs after a finished walk as well as a stopped one. A finished walk has brought the counter
    // down to 0, so a positive rest means it was cut short.
    void OnEnd() override {
        if (left_ > 0) ++GetOwner<Restaurant*>()->aborted;
    }

private:
    int left_ = 0;
};

class CleanTable : public engine::bt::Action {
public:
    SharedVariable<int> targetTable;
    SharedVariable<std::vector<int>> cleaned;

protected:
    TaskStatus OnUpdate() override {
        auto& dirty = GetOwner<Restaurant*>()->dirtyTables;
        const auto it = std::find(dirty.begin(), dirty.end(), targetTable.Get());
        // The table may no longer be in the list, or the variable may still hold its initial -1.
        // Either way nothing is erased and the task fails.
        if (it == dirty.end()) return TaskStatus::Failure;
        dirty.erase(it);
        // Mutable() changes the shared vector in place, so the entries already there are kept.
        cleaned.Mutable().push_back(targetTable.Get());
        return TaskStatus::Success;
    }
};

class StaffTree : public testing::Test {
protected:
    StaffTree() {
        // The loader finds task types and their fields by these strings, so each one used in the
        // JSON has to be registered before LoadText runs.
        registry_.Register<FindDirtyTable>("FindDirtyTable").Field("targetTable", &FindDirtyTable::targetTable);
        registry_.Register<WalkToTable>("WalkToTable")
            .Field("targetTable", &WalkToTable::targetTable)
            .Field("steps", &WalkToTable::steps);
        registry_.Register<CleanTable>("CleanTable")
            .Field("targetTable", &CleanTable::targetTable)
            .Field("cleaned", &CleanTable::cleaned);
        // The list type needs a name of its own before the JSON can declare a variable of it.
        registry_.Variables().Register<std::vector<int>>("IntList");
        tree_ = engine::bt::TreeLoader(registry_).LoadText(R"({
            "name": "cleaner",
            "restartWhenComplete": true,
            "variables": {
                "table":   {"type": "int", "value": -1},
                "cleaned": {"type": "IntList", "value": [7]}
            },
            "root": {"type": "Sequence", "children": [
                {"type": "FindDirtyTable", "targetTable": {"var": "table"}},
                {"type": "WalkToTable", "targetTable": {"var": "table"}, "steps": 2},
                {"type": "CleanTable", "targetTable": {"var": "table"}, "cleaned": {"var": "cleaned"}}
            ]}
        })");
        tree_->SetOwner(&restaurant_);
        tree_->Start();
    }

    // Gives one letter per tick, R, S or F, so that a run over many frames reads as a string.
    std::string TickTimes(int n) {
        std::string answers;
        for (int i = 0; i < n; ++i) {
            const TaskStatus s = tree_->Tick();
            answers += s == TaskStatus::Running ? 'R' : s == TaskStatus::Success ? 'S' : 'F';
        }
        return answers;
    }

    engine::bt::TaskRegistry registry_;
    Restaurant restaurant_;
    // Declared last and so destroyed first, while the restaurant it points to still exists.
    std::unique_ptr<engine::bt::BehaviorTree> tree_;
};

TEST_F(StaffTree, FailsWhileIdleThenWorksThroughTablesAsTheyGetDirty) {
    EXPECT_EQ(TickTimes(2), "FF");
    EXPECT_TRUE(tree_->IsRunning());

    restaurant_.dirtyTables = {3, 5};
    // Each table takes two ticks: the first finds it and begins the walk (R), the second arrives
    // and cleans (S). Two tables give RSRS, and with the list empty the remaining three ticks fail
    // at the first task.
    EXPECT_EQ(TickTimes(7), "RSRSFFF");
    EXPECT_THAT(restaurant_.walkedTo, ElementsAre(3, 5));
    EXPECT_THAT(tree_->GetBlackboard().Get<std::vector<int>>("cleaned").Get(), ElementsAre(7, 3, 5));
    // A failed search does not touch the variable, so it still names the last table found.
    EXPECT_EQ(tree_->GetBlackboard().Get<int>("table").Get(), 5);

    restaurant_.dirtyTables = {9};
    EXPECT_EQ(TickTimes(2), "RS");
    EXPECT_EQ(restaurant_.aborted, 0);
}

TEST_F(StaffTree, StoppingMidWalkEndsTheWalkAndAStartedTreeBeginsAfresh) {
    restaurant_.dirtyTables = {3};
    EXPECT_EQ(TickTimes(1), "R");
    // One tick has been walked of two, so the counter stands at 1 and the ending counts as
    // aborted.
    tree_->Stop();
    EXPECT_EQ(restaurant_.aborted, 1);

    // Table 4 now comes first. A tree that carried on with the old walk would arrive at 3 after
    // one tick, so RS and a visit to 4 prove that the search ran again.
    restaurant_.dirtyTables = {4, 3};
    tree_->Start();
    EXPECT_EQ(TickTimes(2), "RS");
    EXPECT_THAT(restaurant_.walkedTo, ElementsAre(4));
}

}  // namespace
