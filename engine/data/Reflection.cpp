/*
 * Holds the enum tables and component entries in function-local statics, built on first use, so
 * registration during static initialisation does not depend on file order.
 */
#include "engine/data/Reflection.h"

namespace engine {

std::vector<std::pair<std::string, long long>>& Enums::Table(std::type_index type) {
    static std::unordered_map<std::type_index, std::vector<std::pair<std::string, long long>>> tables;
    // An unknown type gets an empty table, which IsRegistered() reports as false.
    return tables[type];
}

const ComponentTypes::Entry* ComponentTypes::TryGet(const std::string& name) {
    auto& e = Entries();
    auto it = e.find(name);
    return it == e.end() ? nullptr : &it->second;
}

std::unordered_map<std::string, ComponentTypes::Entry>& ComponentTypes::Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}

}  // namespace engine
