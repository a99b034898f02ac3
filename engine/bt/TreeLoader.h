#pragma once
// Builds behaviour trees from JSON documents. The format:
//
//   {
//     "name": "cleaner",                          optional, used in messages
//     "restartWhenComplete": true,                optional, default false
//     "variables": {                              optional: the tree's blackboard
//       "waitTime":    {"type": "float", "value": 3},
//       "targetTable": {"type": "SharedTable"}    no "value": the type's default
//     },
//     "root": {                                   one task
//       "type": "Sequence",                       a name of the TaskRegistry
//       "name": "serve",                          optional label
//       "children": [                             composites only; in running order
//         {"type": "FillWait", "waitTime": {"var": "waitTime"}},    bound to a tree variable
//         {"type": "Inverter", "child": {"type": "CheckBool", "targetValue": true}}
//       ]
//     }
//   }
//
// Every other key of a task is one of its registered fields. Decorators take exactly one "child".
// Any mistake throws TreeLoadError naming the tree, the task's type and place (root.children[1].child)
// and the field or variable at fault.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TaskRegistry.h"

namespace engine::bt {

class TreeLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TreeLoader {
public:
    // The registry must outlive the loader.
    explicit TreeLoader(const TaskRegistry& registry) : registry_(registry) {}

    std::unique_ptr<BehaviorTree> Load(const nlohmann::json& document) const;
    std::unique_ptr<BehaviorTree> LoadText(std::string_view text) const;
    std::unique_ptr<BehaviorTree> LoadFile(const std::filesystem::path& path) const;

private:
    std::unique_ptr<BehaviorTree> Load(const nlohmann::json& document, const std::string& source) const;
    void LoadVariables(const nlohmann::json& variables, Blackboard& blackboard, const std::string& context) const;
    std::unique_ptr<Task> LoadTask(const nlohmann::json& json, const std::string& path, const Blackboard& blackboard,
                                   const std::string& context) const;

    const TaskRegistry& registry_;
};

}  // namespace engine::bt
