#pragma once

#include <cstddef>

namespace engine::ecs::detail {

std::size_t NextTypeIndex();

// A small dense number per component type, shared by every world of the process.
template <class T>
std::size_t TypeIndexOf() {
    static const std::size_t index = NextTypeIndex();
    return index;
}

}  // namespace engine::ecs::detail
