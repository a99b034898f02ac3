#include "engine/ecs/ComponentTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::ecs::detail {

std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string full = (status == 0 && demangled) ? demangled.get() : type.name();

    // Cut after the last "::" outside template arguments and parameter lists, so that
    // "ns::Box<ns::A>" keeps its argument and "Test()::Local" loses its function.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace engine::ecs::detail
