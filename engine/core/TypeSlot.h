#pragma once
// A small dense number per type, fixed for the process, so per-type lookups on the frame path index a
// vector instead of hashing the type's name.
#include <cstddef>

namespace engine {

std::size_t NextTypeSlot();

template <class T>
std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
}

}  // namespace engine
