/*
 * Reads a pair of floats from the JSON keys x and y and prints them.
 */
#include "game/config/cfg/vector2.h"

namespace cfg {

vector2::vector2(const engine::Json& j) : X(json::ReadFloat(j, "x")), Y(json::ReadFloat(j, "y")) {}

std::string vector2::ToString() const { return "{ x:" + json::Text(X) + ",y:" + json::Text(Y) + ",}"; }

}  // namespace cfg
