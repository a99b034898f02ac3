/*
 * Registers the built-in task types and finds types by the name used in a tree's JSON. An entry
 * pairs a factory with field setters, which the builder returned by Register adds after the entry
 * is already in the map.
 */
#include "engine/bt/TaskRegistry.h"

#include "engine/bt/Inverter.h"
#include "engine/bt/Repeater.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"

namespace engine::bt {

TaskRegistry::TaskRegistry() {
    Register<Sequence>("Sequence");
    Register<Selector>("Selector");
    Register<Inverter>("Inverter");
    Register<Repeater>("Repeater")
        .Field("count", &Repeater::count)
        .Field("repeatForever", &Repeater::repeatForever)
        .Field("endOnFailure", &Repeater::endOnFailure);
}

const TaskRegistry::TaskType& TaskRegistry::Get(std::string_view name) const {
    if (const TaskType* type = TryGet(name)) return *type;
    throw std::out_of_range("unknown task type '" + std::string(name) + "'");
}

// Returns null for an unknown name, so a caller can word its own error, as the tree loader does to
// include the task's path.
const TaskRegistry::TaskType* TaskRegistry::TryGet(std::string_view name) const {
    const auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

TaskRegistry::TaskType& TaskRegistry::Add(std::string name, std::function<std::unique_ptr<Task>()> create) {
    if (Has(name)) throw std::invalid_argument("task type '" + name + "' is already registered");
    // Copies name, because the original is still needed as the map key below.
    TaskType type{name, std::move(create), {}};
    // std::map does not relocate its elements on insertion, so the reference kept by a TypeBuilder
    // survives later registrations.
    return types_.emplace(std::move(name), std::move(type)).first->second;
}

}  // namespace engine::bt
