#pragma once
// JSON documents (nlohmann) and the readers for the engine's value types.
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

using Json = nlohmann::json;

// Deeper documents are refused: reading and copying them recurses once per level.
constexpr int kMaxJsonDepth = 256;

// Parses a whole document. Throws DataError naming `source` when the text is not JSON (with the line
// and column only: the text around a mistake may hold a key) or nests deeper than kMaxJsonDepth.
Json ParseDocument(std::string_view text, const std::string& source);

// A JSON number as a float or double. Throws std::out_of_range when it is not finite or lies beyond
// T's range: the cast of such a double to float is undefined, and an infinity poisons every sum.
template <class T>
    requires std::is_floating_point_v<T>
T DecimalValue(const Json& j) {
    const double d = j.get<double>();
    if (!std::isfinite(d)) throw std::out_of_range("not a finite number");
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
        throw std::out_of_range(sizeof(T) < sizeof(double) ? "beyond single precision" : "beyond double precision");
    return static_cast<T>(d);
}

// Vectors are arrays [x, y(, z)]; rotations are Euler angles in degrees [x, y, z]; colours are
// [r, g, b(, a)] in 0..1 or "#RRGGBB(AA)".
void from_json(const Json& j, Vec2& v);
void from_json(const Json& j, Vec3& v);
void from_json(const Json& j, Quat& q);
void from_json(const Json& j, Color& c);
void to_json(Json& j, const Vec2& v);
void to_json(Json& j, const Vec3& v);
void to_json(Json& j, const Quat& q);
void to_json(Json& j, const Color& c);

}  // namespace engine
