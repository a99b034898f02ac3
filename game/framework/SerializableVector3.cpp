/*
 * Builds the text with std::to_chars, whose shortest form still reads back as the same float: 0.5f
 * gives "0.5".
 */
#include "game/framework/SerializableVector3.h"

#include <charconv>

namespace {
std::string Shortest(float v) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}
}  // namespace

std::string SerializableVector3::ToString() const { return "[" + Shortest(x) + ", " + Shortest(y) + ", " + Shortest(z) + "]"; }
