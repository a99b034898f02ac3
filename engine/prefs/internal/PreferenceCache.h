#pragma once
// The typed key-value map both stores read from. Not part of the module's public face.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine::internal {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

class PreferenceCache {
public:
    using Map = std::map<std::string, PreferenceValue, std::less<>>;

    const PreferenceValue* TryGet(std::string_view key) const;

    template <class T>
    const T* TryGetAs(std::string_view key) const {
        const PreferenceValue* value = TryGet(key);
        return value ? std::get_if<T>(value) : nullptr;
    }

    // Each mutator returns false when it left the map as it was.
    bool Set(std::string_view key, PreferenceValue value);
    bool Erase(std::string_view key);
    bool Clear();

    const Map& Entries() const { return entries_; }

private:
    Map entries_;
};

}  // namespace engine::internal
