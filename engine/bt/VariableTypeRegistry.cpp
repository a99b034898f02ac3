/*
 * Maps type names to factories that make the shared cell behind a declared tree variable. The
 * built-in types go through the same Register path as a game's own, so their names are already
 * taken once the registry is constructed.
 */
#include "engine/bt/VariableTypeRegistry.h"

#include <stdexcept>

namespace engine::bt {

VariableTypeRegistry::VariableTypeRegistry() {
    Register<bool>("bool");
    Register<int>("int");
    Register<float>("float");
    Register<double>("double");
    Register<std::string>("string");
}

std::shared_ptr<SharedValueBase> VariableTypeRegistry::Create(std::string_view typeName,
                                                              const nlohmann::json* initial) const {
    // The map's transparent comparator lets the string_view be looked up without building a
    // std::string.
    const auto it = factories_.find(typeName);
    if (it == factories_.end()) throw std::invalid_argument("unknown variable type '" + std::string(typeName) + "'");
    return it->second(initial);
}

void VariableTypeRegistry::Add(std::string name, Factory factory) {
    if (Has(name)) throw std::invalid_argument("variable type '" + name + "' is already registered");
    factories_.emplace(std::move(name), std::move(factory));
}

}  // namespace engine::bt
