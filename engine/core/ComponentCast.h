#pragma once
// dynamic_cast for components, remembered per dynamic type. A cast's outcome depends only on the
// component's dynamic type (a fixed offset to the T inside it, or none), and the frame path asks the
// same few questions many times a frame, where dynamic_cast walks the class hierarchy each time.
// Components live on the main thread, and so does this memo.
#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
        static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        const std::type_info* type = &typeid(*c);
        auto it = offsets.find(type);
        if (it == offsets.end()) {
            T* t = dynamic_cast<T*>(c);
            const std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNone;
            it = offsets.emplace(type, offset).first;
        }
        if (it->second == kNone) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
    }
}

}  // namespace engine
