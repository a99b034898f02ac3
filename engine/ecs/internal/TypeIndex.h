#pragma once

#include <cstddef>

namespace engine::ecs::detail {

std::size_t NextTypeIndex();

// A small dense number per component type, shared by every world of the process. Numbered during
// static initialisation, so a lookup is a plain load the compiler may hoist out of a walk (a
// function-local static would add a guard check to every access); no world is used before main.
template <class T>
inline const std::size_t kTypeIndex = NextTypeIndex();

template <class T>
std::size_t TypeIndexOf() {
    return kTypeIndex<T>;
}

}  // namespace engine::ecs::detail
