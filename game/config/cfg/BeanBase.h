#pragma once
// The base of the generated table records and the strict reading of their JSON rows: every listed
// key must be present with the right kind of value; keys not listed are ignored.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"

namespace cfg {

// A row that does not follow the format. `Key()` is the offending key ("restaurantConfig.unlockConfig.starCount").
class SerializationError : public engine::DataError {
public:
    SerializationError(std::string key, std::string detail, const std::string& location = "")
        : engine::DataError((location.empty() ? "" : location + ": ") + "key '" + key + "': " + detail),
          key_(std::move(key)),
          detail_(std::move(detail)) {}
    const std::string& Key() const { return key_; }
    const std::string& Detail() const { return detail_; }

private:
    std::string key_;
    std::string detail_;
};

// A lookup of a key that the table has no row for.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class BeanBase {
public:
    virtual ~BeanBase() = default;
    virtual std::string ToString() const = 0;
    virtual int GetTypeId() const = 0;
};

// [SECTION] strict readers; each throws SerializationError naming `key` (prefixed for nested records)
namespace json {

const engine::Json& Member(const engine::Json& row, const std::string& key);
// A number, truncated toward zero.
int ReadInt(const engine::Json& row, const std::string& key);
float ReadFloat(const engine::Json& row, const std::string& key);
double ReadDouble(const engine::Json& row, const std::string& key);
bool ReadBool(const engine::Json& row, const std::string& key);
std::string ReadString(const engine::Json& row, const std::string& key);
std::vector<int> ReadIntList(const engine::Json& row, const std::string& key);
std::vector<std::string> ReadStringList(const engine::Json& row, const std::string& key);
// A nested record object; errors inside `read` get "key." in front of their key.
template <class R, class Fn>
R ReadRecord(const engine::Json& row, const std::string& key, Fn read) {
    const engine::Json& j = Member(row, key);
    if (!j.is_object()) throw SerializationError(key, "expected an object");
    try {
        return read(j);
    } catch (const SerializationError& e) {
        throw SerializationError(key + "." + e.Key(), e.Detail());
    }
}

// Debug texts of the values, as the records' ToString writes them.
std::string Text(int v);
std::string Text(float v);
std::string Text(double v);
std::string Text(bool v);
std::string Text(const std::string& v);
std::string Text(const std::vector<int>& v);
std::string Text(const std::vector<std::string>& v);

}  // namespace json
}  // namespace cfg
