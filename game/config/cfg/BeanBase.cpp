/*
 * Turns members of a JSON row into typed values and typed values into debug text. Each reader
 * fetches its value through Member, checks the kind and then, for numbers, the range, so a bad
 * value ends in a SerializationError carrying its key instead of a silent default. The Text
 * overloads serve the records' ToString and are not meant to be read back.
 */
#include "game/config/cfg/BeanBase.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace cfg::json {

namespace {

std::string KindName(const engine::Json& j) {
    switch (j.type()) {
        case engine::Json::value_t::null: return "null";
        case engine::Json::value_t::boolean: return "a boolean";
        case engine::Json::value_t::string: return "a string";
        case engine::Json::value_t::array: return "an array";
        case engine::Json::value_t::object: return "an object";
        // Signed, unsigned and floating-point numbers are separate kinds in the JSON library and
        // all end here.
        default: return "a number";
    }
}

// Marked noreturn because callers go straight on to convert the value, relying on control not
// coming back.
[[noreturn]] void WrongKind(const std::string& key, const char* expected, const engine::Json& found) {
    throw SerializationError(key, std::string("expected ") + expected + ", found " + KindName(found));
}

// The branches follow how the library stores the number, so that the range is tested in the stored
// type before narrowing to int.
int ToInt(const engine::Json& j, const std::string& key) {
    if (!j.is_number()) WrongKind(key, "a number", j);
    // Integers of 2^63 and above are held unsigned; read as signed they would wrap to negatives.
    if (j.is_number_unsigned()) {
        if (j.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            throw SerializationError(key, "number out of the 32-bit range");
        return static_cast<int>(j.get<unsigned long long>());
    }
    if (j.is_number_integer()) {
        auto v = j.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw SerializationError(key, "number out of the 32-bit range");
        return static_cast<int>(v);
    }
    // Truncating first lets 2147483647.9 pass as 2147483647 and turns -0.5 into 0.
    double d = std::trunc(j.get<double>());
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()))
        throw SerializationError(key, "number out of the 32-bit range");
    return static_cast<int>(d);
}

template <class T>
std::string Shortest(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

// The reference points into `row` and is valid only as long as it. A key holding null counts as
// present and fails later, in the reader's kind check.
const engine::Json& Member(const engine::Json& row, const std::string& key) {
    auto it = row.find(key);
    if (it == row.end()) throw SerializationError(key, "missing");
    return *it;
}

int ReadInt(const engine::Json& row, const std::string& key) { return ToInt(Member(row, key), key); }

float ReadFloat(const engine::Json& row, const std::string& key) {
    const auto& j = Member(row, key);
    if (!j.is_number()) WrongKind(key, "a number", j);
    // Past the float range the conversion is undefined; a multiplier of 1e300 would also make every
    // payment infinite.
    const double d = j.get<double>();
    // The negation also catches NaN, which compares false with everything.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw SerializationError(key, "number out of the single-precision range");
    return static_cast<float>(d);
}

double ReadDouble(const engine::Json& row, const std::string& key) {
    const auto& j = Member(row, key);
    if (!j.is_number()) WrongKind(key, "a number", j);
    if (!std::isfinite(j.get<double>())) throw SerializationError(key, "number is not finite");
    return j.get<double>();
}

// The numbers 0 and 1 are not accepted as booleans.
bool ReadBool(const engine::Json& row, const std::string& key) {
    const auto& j = Member(row, key);
    if (!j.is_boolean()) WrongKind(key, "true or false", j);
    return j.get<bool>();
}

std::string ReadString(const engine::Json& row, const std::string& key) {
    const auto& j = Member(row, key);
    if (!j.is_string()) WrongKind(key, "a string", j);
    return j.get<std::string>();
}

std::vector<int> ReadIntList(const engine::Json& row, const std::string& key) {
    const auto& j = Member(row, key);
    if (!j.is_array()) WrongKind(key, "an array", j);
    std::vector<int> out(j.size());
    // The index joins the key, so a bad third element is reported as "tableTipsCashBase[2]".
    for (size_t i = 0; i < j.size(); ++i) out[i] = ToInt(j[i], key + "[" + std::to_string(i) + "]");
    return out;
}

std::vector<std::string> ReadStringList(const engine::Json& row, const std::string& key) {
    const auto& j = Member(row, key);
    if (!j.is_array()) WrongKind(key, "an array", j);
    std::vector<std::string> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) WrongKind(key + "[" + std::to_string(i) + "]", "a string", j[i]);
        out[i] = j[i].get<std::string>();
    }
    return out;
}

std::string Text(int v) { return std::to_string(v); }
std::string Text(float v) { return Shortest(v); }
std::string Text(double v) { return Shortest(v); }
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(const std::string& v) { return v; }

// {1, 2, 3} becomes "[1,2,3]" and an empty list "[]".
std::string Text(const std::vector<int>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + "]";
}

// Elements are neither quoted nor escaped, so one containing a comma looks like two.
std::string Text(const std::vector<std::string>& v) {
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + v[i];
    return s + "]";
}

}  // namespace cfg::json
