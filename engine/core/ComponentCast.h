#pragma once
// dynamic_cast for components, remembered per dynamic type. A cast's outcome depends only on the
// component's dynamic type (a fixed offset to the T inside it, or none), and the frame path asks the
// same few questions many times a frame, where dynamic_cast walks the class hierarchy each time.
// Components live on the main thread, and so does this memo.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

namespace detail {

inline constexpr std::ptrdiff_t kNoCastOffset = std::numeric_limits<std::ptrdiff_t>::min();

// The offset from a component of dynamic type `type` to the T inside it (kNoCastOffset for none),
// found once per type; out of line, as it runs once per type and cast.
template <class T>
[[gnu::noinline]] std::ptrdiff_t CastOffset(const std::type_info* type, Component* c) {
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        const std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNoCastOffset;
        it = offsets.emplace(type, offset).first;
    }
    return it->second;
}

}  // namespace detail

template <class T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        // A small table by type in front of the map, one entry per hash of the type's address: a
        // lookup in it is a compare and a load, where the map hashes and chases a node. The
        // multiplicative hash spreads type records that lie a few bytes apart.
        struct Recent {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
        };
        static Recent recent[16];
        const std::type_info* type = &typeid(*c);
        Recent& entry = recent[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 60];
        if (entry.type != type) entry = {type, detail::CastOffset<T>(type, c)};
        if (entry.offset == detail::kNoCastOffset) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + entry.offset);
    }
}

}  // namespace engine
