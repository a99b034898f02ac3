#pragma once

#include <concepts>
#include <string>
#include <typeinfo>

namespace engine::ecs {

namespace detail {
// The demangled name without namespaces or enclosing scopes: "Project::GamePlay::Ecs::Eat" -> "Eat".
std::string UnqualifiedTypeName(const std::type_info& type);
}  // namespace detail

template <class T>
concept HasTypeNameMember = requires {
    { T::TypeName } -> std::convertible_to<const char*>;
};

// The name a component type shows in messages: its `static constexpr const char* TypeName` when it
// declares one, else its unqualified C++ name.
template <class T>
const std::string& ComponentTypeName() {
    static const std::string name = [] {
        if constexpr (HasTypeNameMember<T>) {
            return std::string(T::TypeName);
        } else {
            return detail::UnqualifiedTypeName(typeid(T));
        }
    }();
    return name;
}

}  // namespace engine::ecs
