/*
 * Builds a BehaviorTree from JSON and reports bad input as a TreeLoadError that says where in the
 * document the problem lies. The text and file entry points parse first and then meet in the Load
 * that takes a source, which checks the top-level keys, fills the blackboard and builds the tasks
 * recursively from the root. Variables have to be loaded before tasks, because a field such as
 * {"var": "speed"} is bound to an existing blackboard variable while its task is being loaded. The
 * unfinished tree is owned by a unique_ptr, so a failed load frees it.
 */
#include "engine/bt/TreeLoader.h"

#include <fstream>
#include <sstream>

#include "engine/bt/ParentTask.h"

namespace engine::bt {
namespace {

// Never returns, and callers depend on that: the code after a failed check dereferences the
// iterator or pointer that the check has just ruled out.
[[noreturn]] void Fail(const std::string& context, const std::string& message) {
    throw TreeLoadError(context + ": " + message);
}

// Gives for example "task 'Repeater' at root.children[0]", the start of messages about a task
// whose type is already known.
std::string Describe(const std::string& type, const std::string& path) {
    return "task '" + type + "' at " + path;
}

}  // namespace

std::unique_ptr<BehaviorTree> TreeLoader::Load(const nlohmann::json& document) const {
    return Load(document, "");
}

std::unique_ptr<BehaviorTree> TreeLoader::LoadText(std::string_view text) const {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number beyond a double
        throw TreeLoadError(std::string("behaviour tree: bad JSON: ") + error.what());
    }
    return Load(document, "");
}

std::unique_ptr<BehaviorTree> TreeLoader::LoadFile(const std::filesystem::path& path) const {
    // Binary mode hands the bytes to the parser as they are, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TreeLoadError("behaviour tree " + path.string() + ": cannot open the file");
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number beyond a double
        throw TreeLoadError("behaviour tree " + path.string() + ": bad JSON: " + error.what());
    }
    return Load(document, path.string());
}

// An empty source means that the document did not come from a file. The context built here leads
// the message of every Fail below, including those raised for variables and nested tasks.
std::unique_ptr<BehaviorTree> TreeLoader::Load(const nlohmann::json& document, const std::string& source) const {
    std::string context = source.empty() ? "behaviour tree" : "behaviour tree " + source;
    if (!document.is_object()) Fail(context, "the document must be a JSON object");
    auto tree = std::make_unique<BehaviorTree>();
    if (const auto it = document.find("name"); it != document.end()) {
        if (!it->is_string()) Fail(context, "\"name\" must be a string");
        tree->SetName(it->get<std::string>());
        // Without a path the tree's name has to identify it: a document named "guard" is reported
        // as "behaviour tree 'guard'" from here on.
        if (source.empty()) context += " '" + tree->Name() + "'";
    }
    // Refusing unknown keys turns a misspelt "restartWhenComplete" into an error instead of a
    // setting that is silently ignored.
    for (const auto& [key, value] : document.items()) {
        if (key != "name" && key != "restartWhenComplete" && key != "variables" && key != "root") {
            Fail(context, "unknown key '" + key + "'");
        }
    }
    if (const auto it = document.find("restartWhenComplete"); it != document.end()) {
        if (!it->is_boolean()) Fail(context, "\"restartWhenComplete\" must be true or false");
        tree->SetRestartWhenComplete(it->get<bool>());
    }
    if (const auto it = document.find("variables"); it != document.end()) {
        LoadVariables(*it, tree->GetBlackboard(), context);
    }
    const auto root = document.find("root");
    if (root == document.end()) Fail(context, "missing the \"root\" task");
    tree->SetRoot(LoadTask(*root, "root", tree->GetBlackboard(), context));
    return tree;
}

void TreeLoader::LoadVariables(const nlohmann::json& variables, Blackboard& blackboard,
                               const std::string& context) const {
    if (!variables.is_object()) Fail(context, "\"variables\" must be an object of name: {\"type\", \"value\"}");
    // The inner checks come before Create, so a declaration with a stray key is refused without
    // making a cell.
    for (const auto& [name, declaration] : variables.items()) {
        const std::string where = "variable '" + name + "'";
        if (!declaration.is_object()) Fail(context, where + " must be an object with \"type\" and optional \"value\"");
        const auto type = declaration.find("type");
        if (type == declaration.end() || !type->is_string()) Fail(context, where + " needs a \"type\" string");
        for (const auto& [key, value] : declaration.items()) {
            if (key != "type" && key != "value") Fail(context, where + ": unknown key '" + key + "'");
        }
        const auto value = declaration.find("value");
        // Covers both calls: a failure in Create and a BlackboardError from AddValue, for example
        // for an empty name, are rethrown with the variable and the tree named.
        try {
            // A missing "value" is passed as a null pointer, which keeps it distinct from an
            // explicit JSON null, passed as a pointer to that value.
            blackboard.AddValue(name, registry_.Variables().Create(type->get<std::string>(),
                                                                   value == declaration.end() ? nullptr : &*value));
        } catch (const std::exception& error) {
            Fail(context, where + ": " + error.what());
        }
    }
}

// Creates the task from its type name, sets its fields, then calls itself for the children. A
// subtree is complete before it is attached to its parent, and path grows by one step per level,
// so an error deep down still names its exact position.
std::unique_ptr<Task> TreeLoader::LoadTask(const nlohmann::json& json, const std::string& path,
                                           const Blackboard& blackboard, const std::string& context) const {
    if (!json.is_object()) Fail(context, "task at " + path + " must be a JSON object");
    const auto typeKey = json.find("type");
    if (typeKey == json.end() || !typeKey->is_string()) Fail(context, "task at " + path + " needs a \"type\" string");
    const std::string typeName = typeKey->get<std::string>();
    // TryGet instead of Get, so the error can say where in the tree the unknown type stands.
    const TaskRegistry::TaskType* type = registry_.TryGet(typeName);
    if (type == nullptr) Fail(context, "unknown task type '" + typeName + "' at " + path);
    const std::string where = Describe(typeName, path);

    std::unique_ptr<Task> task = type->create();
    // The default label; a "name" key met in the loop below replaces it.
    task->SetName(typeName);
    for (const auto& [key, value] : json.items()) {
        // These keys, like "name" below, belong to the loader and never reach the setters, so a
        // task field registered under one of them could not be set from JSON.
        if (key == "type" || key == "children" || key == "child") continue;
        if (key == "name") {
            if (!value.is_string()) Fail(context, where + ": \"name\" must be a string");
            task->SetName(value.get<std::string>());
            continue;
        }
        const auto field = type->fields.find(key);
        if (field == type->fields.end()) Fail(context, where + " has no field '" + key + "'");
        try {
            // The setter casts the task to the type it was registered for, which holds because the
            // factory of the same entry created it.
            field->second(*task, value, blackboard);
        } catch (const std::exception& error) {
            Fail(context, where + ", field '" + key + "': " + error.what());
        }
    }

    const auto children = json.find("children");
    const auto child = json.find("child");
    auto* parent = dynamic_cast<ParentTask*>(task.get());
    // Kind decides which key is allowed, and the cast gives access to AddChild. A task that
    // reports Composite or Decorator without deriving from ParentTask is handled as a leaf.
    if (task->Kind() == TaskKind::Composite && parent != nullptr) {
        if (child != json.end()) Fail(context, where + " is a composite: list its tasks in \"children\"");
        // A composite may leave out "children" and then stays empty, whereas a decorator must have
        // its "child".
        if (children != json.end()) {
            if (!children->is_array()) Fail(context, where + ": \"children\" must be an array of tasks");
            for (std::size_t i = 0; i < children->size(); ++i) {
                // Array order becomes run order. The second child of the root gets the path
                // "root.children[1]".
                parent->AddChild(
                    LoadTask((*children)[i], path + ".children[" + std::to_string(i) + "]", blackboard, context));
            }
        }
    } else if (task->Kind() == TaskKind::Decorator && parent != nullptr) {
        if (children != json.end()) Fail(context, where + " is a decorator: give it one \"child\"");
        // A decorator without a child would only fail at each tick, so the gap is reported at load
        // time.
        if (child == json.end()) Fail(context, where + " needs a \"child\" task");
        parent->AddChild(LoadTask(*child, path + ".child", blackboard, context));
    } else if (children != json.end() || child != json.end()) {
        // The mere presence of a key counts: even an empty "children" array is refused on a leaf.
        Fail(context, where + " takes no children");
    }
    return task;
}

}  // namespace engine::bt
