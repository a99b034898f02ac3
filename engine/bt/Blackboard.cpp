/*
 * Keeps a tree's variable cells by name and reports an empty, taken or missing name, a null cell
 * or a wrong type as a BlackboardError.
 */
#include "engine/bt/Blackboard.h"

namespace engine::bt {

void Blackboard::AddValue(std::string name, std::shared_ptr<SharedValueBase> value) {
    if (name.empty()) throw BlackboardError("blackboard variable needs a name");
    if (!value) throw BlackboardError("blackboard variable '" + name + "' has no value cell");
    // emplace would leave the old cell in place and drop the new one without a word, so a taken
    // name has to be refused first.
    if (Has(name)) throw BlackboardError("blackboard already has a variable '" + name + "'");
    values_.emplace(std::move(name), std::move(value));
}

// Names come out sorted, since the map is ordered by key.
std::vector<std::string> Blackboard::Names() const {
    std::vector<std::string> names;
    names.reserve(values_.size());
    for (const auto& [name, value] : values_) names.push_back(name);
    return names;
}

// Returns a reference to the map's own pointer; copy it to keep the cell alive beyond the
// blackboard.
const std::shared_ptr<SharedValueBase>& Blackboard::GetValue(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) throw BlackboardError("blackboard has no variable '" + std::string(name) + "'");
    return it->second;
}

void Blackboard::ThrowWrongType(std::string_view name, const SharedValueBase& value, const std::type_info& asked) {
    throw BlackboardError("blackboard variable '" + std::string(name) + "' holds " + value.TypeName() + ", not " +
                          ReadableTypeName(asked));
}

}  // namespace engine::bt
