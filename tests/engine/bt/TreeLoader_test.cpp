/*
 * Checks how the loader turns JSON into a behaviour tree and how it words its errors. The fixture
 * registers a Probe task with one field of each supported sort, along with the variable types its
 * documents use; each test then feeds text or a file to a loader built on that registry. Good
 * documents are read back through the tree's blackboard and the tasks' public fields. Bad ones go
 * through LoadError, which turns the exception into text to search. The last test works on a bare
 * registry and its refusal of duplicate names.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/bt/Action.h"
#include "engine/bt/Conditional.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/TreeLoader.h"
#include "tests/engine/bt/TestTasks.h"

namespace {

using engine::bt::SharedVariable;
using engine::bt::TaskKind;
using engine::bt::TaskStatus;
using engine::bt::TreeLoadError;
using testing::HasSubstr;

struct Spot {
    int table = -1;
    float wait = 0;
};
// The JSON library finds this by argument type, so it must stay in Spot's namespace. Both reads
// use at, which throws on a missing key: {"table": 1} fails on "wait" instead of leaving 0 there,
// and one of the mistakes below relies on that.
void from_json(const nlohmann::json& json, Spot& spot) {
    json.at("table").get_to(spot.table);
    json.at("wait").get_to(spot.wait);
}

struct SceneThing {};  // stands for a scene object: no JSON form, only bindings

enum class CarrierState { Empty, Full };

// Holds a field in a base class, so that registering Probe also covers a member pointer that
// belongs to its parent.
class ProbeBase : public engine::bt::Conditional {
public:
    bool judgeState = false;
};

// The shared variables can be bound to the blackboard by {"var": name}, and the int, float and
// Spot kinds can hold a value of their own. The defaults differ from the values in the test
// document, so a field the loader skipped would show.
class Probe : public ProbeBase {
public:
    SharedVariable<int> target;
    SharedVariable<float> speed;
    SharedVariable<Spot> spot;
    SharedVariable<SceneThing*> thing;
    CarrierState state = CarrierState::Empty;
    int count = 0;

protected:
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
};

class TreeLoaderTest : public testing::Test {
protected:
    TreeLoaderTest() {
        bt_test::RegisterTestTasks(registry_);
        // These strings are the JSON keys, matched exactly: "speeed" is an error. The enum names
        // are listed in this order by the message for an unknown value, "not one of Empty, Full".
        registry_.Register<Probe>("Probe")
            .Field("target", &Probe::target)
            .Field("speed", &Probe::speed)
            .Field("spot", &Probe::spot)
            .Field("thing", &Probe::thing)
            .EnumField("state", &Probe::state, {{"Empty", CarrierState::Empty}, {"Full", CarrierState::Full}})
            .Field("count", &Probe::count)
            .Field("judgeState", &ProbeBase::judgeState);
        registry_.Variables().Register<Spot>("Spot");
        // Registered as a pointer type: a variable of it starts as nullptr and refuses an initial
        // value.
        registry_.Variables().Register<SceneThing*>("Thing");
        registry_.Variables().Register<std::vector<int>>("IntList");
    }

    // Returns a copy of the message, since what() dies with the exception. Exceptions of other
    // types pass through and fail the test. A document that loads by mistake gives "no error",
    // which contains none of the expected messages.
    std::string LoadError(const std::string& text) const {
        try {
            engine::bt::TreeLoader(registry_).LoadText(text);
        } catch (const TreeLoadError& error) {
            return error.what();
        }
        return "no error";
    }

    engine::bt::TaskRegistry registry_;
};

TEST_F(TreeLoaderTest, BuildsTasksFieldsAndVariables) {
    auto tree = engine::bt::TreeLoader(registry_).LoadText(R"({
        "name": "cleaner",
        "restartWhenComplete": true,
        "variables": {
            "table": {"type": "int", "value": 5},
            "spot":  {"type": "Spot", "value": {"table": 2, "wait": 0.5}},
            "thing": {"type": "Thing"},
            "done":  {"type": "IntList", "value": [1, 2]}
        },
        "root": {"type": "Sequence", "name": "main", "children": [
            {"type": "Probe", "name": "probe", "target": {"var": "table"}, "speed": 2.5,
             "spot": {"var": "spot"}, "thing": {"var": "thing"}, "state": "Full", "count": 3, "judgeState": true},
            {"type": "Repeater", "count": 4, "endOnFailure": true, "child": {"type": "Script", "script": "F"}}
        ]}
    })");

    EXPECT_EQ(tree->Name(), "cleaner");
    EXPECT_TRUE(tree->RestartWhenComplete());
    const auto& board = tree->GetBlackboard();
    EXPECT_EQ(board.Get<std::vector<int>>("done").Get(), (std::vector<int>{1, 2}));
    // "thing" is declared without a value, so it holds a null pointer until the game sets one.
    EXPECT_EQ(board.Get<SceneThing*>("thing").Get(), nullptr);

    const auto& root = *tree->Root();
    EXPECT_EQ(root.Name(), "main");
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(root.Children().size(), 2u);
    const auto& probe = dynamic_cast<const Probe&>(*root.Children()[0]);
    EXPECT_EQ(probe.Kind(), TaskKind::Conditional);
    // Sharing matters more than the equal value: a copied 5 would pass the next check but miss
    // later changes to the blackboard.
    EXPECT_TRUE(probe.target.SharesWith(board.Get<int>("table")));
    EXPECT_EQ(probe.target.Get(), 5);
    // A plain 2.5 in the document becomes the field's own value, with no blackboard variable
    // behind it.
    EXPECT_FALSE(probe.speed.IsBound());
    EXPECT_FLOAT_EQ(probe.speed.Get(), 2.5f);
    EXPECT_EQ(probe.spot.Get().table, 2);
    EXPECT_TRUE(probe.thing.SharesWith(board.Get<SceneThing*>("thing")));
    EXPECT_EQ(probe.state, CarrierState::Full);
    EXPECT_EQ(probe.count, 3);
    EXPECT_TRUE(probe.judgeState);

    const auto& repeater = dynamic_cast<const engine::bt::Repeater&>(*root.Children()[1]);
    EXPECT_EQ(repeater.count, 4);
    EXPECT_TRUE(repeater.endOnFailure);
    EXPECT_FALSE(repeater.repeatForever);
    // The child has no "name", so it takes its type's name.
    EXPECT_EQ(repeater.Children()[0]->Name(), "Script");
}

TEST_F(TreeLoaderTest, EachTreeGetsItsOwnVariables) {
    const char* text = R"({"variables": {"n": {"type": "int", "value": 1}},
                           "root": {"type": "Probe", "target": {"var": "n"}}})";
    const engine::bt::TreeLoader loader(registry_);
    auto first = loader.LoadText(text);
    auto second = loader.LoadText(text);
    first->GetBlackboard().Get<int>("n").Set(8);
    // Setting 8 in the first tree must leave the 1 in the second, although one loader and one text
    // made both.
    EXPECT_EQ(second->GetBlackboard().Get<int>("n").Get(), 1);
}

TEST_F(TreeLoaderTest, MistakesNameTheTaskFieldOrVariable) {
    // The message is a part of the expected error, not the whole, so a case can leave out text
    // that comes from the JSON library.
    struct Mistake {
        const char* text;
        const char* message;
    };
    // Child indices in the paths count from zero, so the second child is root.children[1]. Two
    // number cases fail at different stages: 1e999 is too large for a double and is refused by the
    // parser as bad JSON, while 1e39 parses as a double but exceeds the float limit of about
    // 3.4e38, so the error can name the field or variable.
    const Mistake mistakes[] = {
        {R"({"root": {"type": "Sequence", "children": [{"type": "Script"}, {"type": "MoveToTargett"}]}})",
         "behaviour tree: unknown task type 'MoveToTargett' at root.children[1]"},
        {R"({"name": "cleaner", "root": {"type": "Nope"}})", "behaviour tree 'cleaner': unknown task type 'Nope'"},
        {R"({"root": {"type": "Probe", "speeed": 1}})", "task 'Probe' at root has no field 'speeed'"},
        {R"({"root": {"type": "Script", "script": 5}})", "task 'Script' at root, field 'script': "},
        {R"({"root": {"type": "Probe", "state": "Half"}})", "task 'Probe' at root, field 'state': \"Half\" is not one of Empty, Full"},
        {R"({"root": {"type": "Probe", "target": {"var": "ghost"}}})",
         "task 'Probe' at root, field 'target': blackboard has no variable 'ghost'"},
        {R"({"variables": {"t": {"type": "float"}}, "root": {"type": "Probe", "target": {"var": "t"}}})",
         "field 'target': blackboard variable 't' holds float, not int"},
        {R"({"root": {"type": "Probe", "thing": 3}})", "field 'thing': expects {\"var\": \"<name>\"}"},
        {R"({"root": {"type": "Probe", "target": {"var": 3}}})", "field 'target': \"var\" must be the name"},
        {R"({"variables": {"v": {"type": "Vec9"}}, "root": {"type": "Script"}})",
         "variable 'v': unknown variable type 'Vec9'"},
        {R"({"variables": {"v": {"type": "Spot", "value": {"table": 1}}}, "root": {"type": "Script"}})",
         "variable 'v': "},
        {R"({"variables": {"v": {"type": "Thing", "value": 1}}, "root": {"type": "Script"}})",
         "SceneThing* takes no initial value"},
        {R"({"root": {"type": "Inverter"}})", "task 'Inverter' at root needs a \"child\" task"},
        {R"({"root": {"type": "Inverter", "children": []}})", "task 'Inverter' at root is a decorator"},
        {R"({"root": {"type": "Sequence", "children": [{"type": "Script", "child": {"type": "Script"}}]}})",
         "task 'Script' at root.children[0] takes no children"},
        {R"({"root": {"type": "Sequence", "children": {"type": "Script"}}})", "\"children\" must be an array"},
        {R"({"root": {"type": "Sequence", "children": [{"name": "x"}]}})",
         "task at root.children[0] needs a \"type\" string"},
        {R"({"variables": {}})", "missing the \"root\" task"},
        {R"({"root": {"type": "Script"}, "rooot": 1})", "unknown key 'rooot'"},
        {R"({"root": {"type": "Script"})", "behaviour tree: bad JSON"},
        {R"({"root": {"type": "Script", "waitTime": 1e999}})", "behaviour tree: bad JSON"},
        {R"({"root": {"type": "Probe", "speed": 1e39}})", "task 'Probe' at root, field 'speed': beyond single precision"},
        {R"({"variables": {"v": {"type": "float", "value": -1e39}}, "root": {"type": "Script"}})",
         "variable 'v': beyond single precision"},
        {R"([1, 2])", "the document must be a JSON object"},
    };
    for (const Mistake& m : mistakes) {
        // All cases share one assertion, so the trace prints the document that failed.
        SCOPED_TRACE(m.text);
        EXPECT_THAT(LoadError(m.text), HasSubstr(m.message));
    }
}

TEST_F(TreeLoaderTest, FileErrorsNameTheFile) {
    const auto path = std::filesystem::temp_directory_path() / "bt_loader_test_tree.json";
    {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the loader opens the file.
        std::ofstream(path) << R"({"root": {"type": "Sequence", "children": [{"type": "Unknown"}]}})";
    }
    try {
        engine::bt::TreeLoader(registry_).LoadFile(path);
        FAIL() << "expected a TreeLoadError";
    } catch (const TreeLoadError& error) {
        EXPECT_THAT(error.what(), HasSubstr(path.string() + ": unknown task type 'Unknown' at root.children[0]"));
    }
    std::filesystem::remove(path);
    // With the file gone, the same path checks that a file that cannot be opened gives the same
    // exception type as bad content.
    EXPECT_THROW(engine::bt::TreeLoader(registry_).LoadFile(path), TreeLoadError);
}

// A fresh registry already holds "Sequence" and the variable type "float", so both names are taken
// before the test adds one. Field names must be unique within a task type too, and looking up an
// unknown task type throws instead of returning null.
TEST(TaskRegistry, RejectsNamesTakenTwice) {
    engine::bt::TaskRegistry registry;
    EXPECT_THROW(registry.Register<bt_test::ScriptedTask>("Sequence"), std::invalid_argument);
    EXPECT_THROW(registry.Variables().Register<int>("float"), std::invalid_argument);
    auto builder = registry.Register<bt_test::ScriptedTask>("Script");
    builder.Field("script", &bt_test::ScriptedTask::script);
    EXPECT_THROW(builder.Field("script", &bt_test::ScriptedTask::script), std::invalid_argument);
    EXPECT_THROW(registry.Get("Nope"), std::out_of_range);
}

}  // namespace
