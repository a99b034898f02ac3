/*
 * Turns a compiler's mangled type name into readable text, falling back to the raw name when
 * demangling fails.
 */
#include "engine/bt/SharedValue.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine::bt {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
    // The demangler allocates its result with malloc; name already holds a copy, and free accepts
    // null.
    std::free(demangled);
    return name;
}

}  // namespace engine::bt
