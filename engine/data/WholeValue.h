#pragma once
// Whole numbers read from JSON outside the reflected fields (saved records, hand-written readers).
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "engine/data/Json.h"

namespace engine {

// `j` as T. Throws std::out_of_range for a non-number, a fraction or a value outside T's range:
// the cast of one would be undefined (1e20 saved as a level once read back as INT_MIN).
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
T WholeValue(const Json& j) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max())) return static_cast<T>(j.get<std::uint64_t>());
    } else if (j.is_number_integer()) {
        const std::int64_t v = j.get<std::int64_t>();
        const bool fits = std::is_unsigned_v<T> ? v >= 0 && static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max())
                                                : v >= static_cast<std::int64_t>(Limits::min()) &&
                                                      v <= static_cast<std::int64_t>(Limits::max());
        if (fits) return static_cast<T>(v);
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // max + 1 is a power of two, exact as a double even where max itself is not.
        if (std::isfinite(d) && d == std::trunc(d) && d >= static_cast<double>(Limits::min()) &&
            d < static_cast<double>(Limits::max()) + 1.0)
            return static_cast<T>(d);
    }
    throw std::out_of_range(j.dump() + " is not a whole number in range");
}

}  // namespace engine
