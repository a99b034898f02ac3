#pragma once
// JSON documents (nlohmann) and the readers for the engine's value types.
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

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
