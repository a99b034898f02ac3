/*
 * Runs a table of small behavior trees and compares each tree's answers, tick by tick, with an
 * expected string of R, S and F. The leaves are scripted tasks that write their starts and ends to
 * a Recorder, which is set as the tree's owner. This shows which children ran and how often, which
 * the answers alone would not reveal. One loader serves all cases, while every case gets a new
 * tree and a new recorder.
 */
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/bt/TreeLoader.h"
#include "tests/engine/bt/TestTasks.h"

namespace {

using engine::bt::TaskStatus;

// One row of the table. The length of ticks also sets how many ticks are run, and a count of 0 in
// starts demands that the leaf was skipped. For example, a Repeater with count 2 over the script
// RS answers RRRS: the child runs, succeeds with one run left, runs again, and its second success
// ends the repeater. That makes two starts of the leaf.
struct Case {
    const char* title;
    const char* root;
    const char* ticks;                    // the tree's answer per tick: R, S, F
    std::map<std::string, int> starts;    // how often each named leaf began a run
};

// Leaves are Script tasks named a, b, c; see ScriptedTask for the script notation.
const Case kCases[] = {
    {"sequence succeeds through all children in one tick",
     R"({"type":"Sequence","children":[{"type":"Script","name":"a"},{"type":"Script","name":"b"}]})", "S",
     {{"a", 1}, {"b", 1}}},
    {"sequence fails at the first failure and skips the rest",
     R"({"type":"Sequence","children":[{"type":"Script","name":"a"},{"type":"Script","name":"b","script":"F"},
         {"type":"Script","name":"c"}]})", "F", {{"a", 1}, {"b", 1}, {"c", 0}}},
    {"sequence resumes its running child without redoing earlier ones",
     R"({"type":"Sequence","children":[{"type":"Script","name":"a"},{"type":"Script","name":"b","script":"RRS"},
         {"type":"Script","name":"c"}]})", "RRS", {{"a", 1}, {"b", 1}, {"c", 1}}},
    {"selector stops at the first success",
     R"({"type":"Selector","children":[{"type":"Script","name":"a","script":"F"},{"type":"Script","name":"b"},
         {"type":"Script","name":"c"}]})", "S", {{"a", 1}, {"b", 1}, {"c", 0}}},
    {"selector fails when every child fails",
     R"({"type":"Selector","children":[{"type":"Script","name":"a","script":"F"},
         {"type":"Script","name":"b","script":"F"}]})", "F", {{"a", 1}, {"b", 1}}},
    {"selector resumes its running child and moves on when it fails",
     R"({"type":"Selector","children":[{"type":"Script","name":"a","script":"F"},
         {"type":"Script","name":"b","script":"RF"},{"type":"Script","name":"c"}]})", "RS",
     {{"a", 1}, {"b", 1}, {"c", 1}}},
    {"empty sequence succeeds", R"({"type":"Sequence"})", "S", {}},
    {"empty selector fails", R"({"type":"Selector","children":[]})", "F", {}},
    {"inverter turns success into failure",
     R"({"type":"Inverter","child":{"type":"Script","name":"a"}})", "F", {{"a", 1}}},
    {"inverter turns failure into success",
     R"({"type":"Inverter","child":{"type":"Script","name":"a","script":"F"}})", "S", {{"a", 1}}},
    {"inverter passes running through",
     R"({"type":"Inverter","child":{"type":"Script","name":"a","script":"RS"}})", "RF", {{"a", 1}}},
    {"repeater runs its child count times, one run per tick",
     R"({"type":"Repeater","count":3,"child":{"type":"Script","name":"a"}})", "RRS", {{"a", 3}}},
    {"repeater waits for a running child before the next run",
     R"({"type":"Repeater","count":2,"child":{"type":"Script","name":"a","script":"RS"}})", "RRRS", {{"a", 2}}},
    {"repeater with count 0 succeeds without running its child",
     R"({"type":"Repeater","count":0,"child":{"type":"Script","name":"a"}})", "S", {{"a", 0}}},
    {"repeater counts failed runs unless told to end on failure",
     R"({"type":"Repeater","count":2,"child":{"type":"Script","name":"a","script":"F"}})", "RS", {{"a", 2}}},
    {"repeater ending on failure fails at the first failed run",
     R"({"type":"Repeater","count":5,"endOnFailure":true,"child":{"type":"Script","name":"a","script":"S|F"}})",
     "RF", {{"a", 2}}},
    {"repeater forever keeps running",
     R"({"type":"Repeater","repeatForever":true,"count":1,"child":{"type":"Script","name":"a"}})", "RRRRR",
     {{"a", 5}}},
    {"nested: a failing sequence falls through to an inverted failure",
     R"({"type":"Selector","children":[
         {"type":"Sequence","children":[{"type":"Script","name":"a"},{"type":"Script","name":"b","script":"F"}]},
         {"type":"Inverter","child":{"type":"Script","name":"c","script":"F"}}]})", "S",
     {{"a", 1}, {"b", 1}, {"c", 1}}},
};

// Uses the letters of the ticks column, so that a mismatch prints as two strings that are easy to
// compare.
char Letter(TaskStatus status) {
    return status == TaskStatus::Running ? 'R' : status == TaskStatus::Success ? 'S' : 'F';
}

TEST(Composites, AnswerAndChildRunsFollowTheirRules) {
    engine::bt::TaskRegistry registry;
    // The Script leaf is no built-in task, so it must be registered before any tree that names it
    // is loaded.
    bt_test::RegisterTestTasks(registry);
    const engine::bt::TreeLoader loader(registry);
    for (const Case& c : kCases) {
        // Adds the title to each failure inside this pass of the loop, since all rows share the
        // same checks.
        SCOPED_TRACE(c.title);
        // The row holds only the root task, so it is wrapped in an object under the key the loader
        // reads.
        auto tree = loader.Load(nlohmann::json{{"root", nlohmann::json::parse(c.root)}});
        bt_test::Recorder recorder;
        tree->SetOwner(&recorder);
        // Without this a finished tree could begin again, and IsRunning would no longer tell
        // whether the last answer was final.
        tree->SetRestartWhenComplete(false);
        tree->Start();

        std::string answers;
        // Ticks exactly as often as the row has letters. A row needs at least one, because back()
        // below may not be called on an empty string.
        for (std::size_t i = 0; c.ticks[i] != '\0'; ++i) answers += Letter(tree->Tick());
        EXPECT_EQ(answers, c.ticks);
        // Only a tree whose last answer was Running may still be running, and one that succeeded
        // or failed must have stopped by itself.
        EXPECT_EQ(tree->IsRunning(), answers.back() == 'R');

        // Only the leaves listed in the row are checked, so a row without leaves tests the answers
        // alone.
        for (const auto& [name, expected] : c.starts) {
            const auto starts = std::count(recorder.lines.begin(), recorder.lines.end(), name + ".start");
            const auto ends = std::count(recorder.lines.begin(), recorder.lines.end(), name + ".end");
            EXPECT_EQ(starts, expected) << name;
            // Starts and ends can share one expected number because no row leaves a leaf in the
            // middle of a run. Even the endless repeater finishes its child within each tick,
            // giving five starts and five ends in five ticks.
            EXPECT_EQ(ends, expected) << name << " ended every run it began";
        }
    }
}

}  // namespace
