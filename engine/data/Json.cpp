#include "engine/data/Json.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/DataError.h"

namespace engine {

namespace {
struct TooDeep {};

// The keys leading to the number a parse stops at as out of range ("upgradeCellConfigs.values.cost").
// Only a failed document is parsed this way again, so a good one pays nothing for it.
std::string KeyPathOfOverflow(std::string_view text) {
    std::vector<std::string> keys;  // keys[d - 1]: the latest key at depth d
    const Json::parser_callback_t follow = [&keys](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > kMaxJsonDepth) throw TooDeep{};
        if (event == Json::parse_event_t::key) {
            keys.resize(static_cast<size_t>(depth));
            keys.back() = parsed.get<std::string>();
        } else if (event == Json::parse_event_t::object_end || event == Json::parse_event_t::array_end) {
            keys.resize(std::min(keys.size(), static_cast<size_t>(depth)));
        }
        return true;
    };
    try {
        const Json ignored = Json::parse(text.begin(), text.end(), follow);
    } catch (...) {
    }
    std::string path;
    for (const auto& key : keys)
        if (!key.empty()) path += (path.empty() ? "" : ".") + key;
    return path;
}

// The deepest nesting of arrays and objects in `text`, read as valid JSON (brackets inside strings
// do not count).
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}
}  // namespace

Json ParseDocument(std::string_view text, const std::string& source) {
    // Most documents are valid and shallow: parse them without a callback on every value, which
    // costs more than the parse itself. The limited parse below runs only for a document that fails
    // or nests deeper than the limit, so its errors and messages stay those of the limited parse.
    // (No value is deeper than the number of containers open around it.)
    try {
        Json doc = Json::parse(text.begin(), text.end());
        if (NestingDepth(text) <= kMaxJsonDepth) return doc;
    } catch (const Json::exception&) {
    }
    const Json::parser_callback_t limit = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) throw TooDeep{};
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), limit);
    } catch (const TooDeep&) {
        throw DataError(source + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    } catch (const Json::out_of_range&) {
        // The only range error of the parser: a number beyond double precision ("1e999").
        const std::string key = KeyPathOfOverflow(text);
        throw DataError(source + (key.empty() ? "" : ": field '" + key + "'") + ": a number beyond double precision");
    } catch (const Json::parse_error& e) {
        const size_t at = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < at; ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw DataError(source + ": not valid JSON at line " + std::to_string(line) + ", column " + std::to_string(column));
    }
}

namespace {
float At(const Json& j, size_t i, float fallback) {
    return j.size() > i ? DecimalValue<float>(j.at(i)) : fallback;
}
}  // namespace

void from_json(const Json& j, Vec2& v) {
    if (!j.is_array() || j.size() < 2) throw std::invalid_argument("expected [x, y]");
    v = {At(j, 0, 0), At(j, 1, 0)};
}

void from_json(const Json& j, Vec3& v) {
    if (!j.is_array() || j.size() < 3) throw std::invalid_argument("expected [x, y, z]");
    v = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0)};
}

void from_json(const Json& j, Quat& q) {
    if (j.is_array() && j.size() == 3) {
        q = Quat::Euler(At(j, 0, 0), At(j, 1, 0), At(j, 2, 0));
        return;
    }
    throw std::invalid_argument("expected Euler angles [x, y, z] in degrees");
}

void from_json(const Json& j, Color& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) throw std::invalid_argument("expected #RRGGBB or #RRGGBBAA");
        if (s[0] != '#') throw std::invalid_argument("expected #RRGGBB or #RRGGBBAA");
        auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
        c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3) throw std::invalid_argument("expected [r, g, b, a] or #RRGGBB");
    c = {At(j, 0, 0), At(j, 1, 0), At(j, 2, 0), At(j, 3, 1)};
}

void to_json(Json& j, const Vec2& v) { j = Json::array({v.x, v.y}); }
void to_json(Json& j, const Vec3& v) { j = Json::array({v.x, v.y, v.z}); }
void to_json(Json& j, const Quat& q) {
    Vec3 e = q.EulerAngles();
    j = Json::array({e.x, e.y, e.z});
}
void to_json(Json& j, const Color& c) { j = Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace engine
