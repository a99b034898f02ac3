#pragma once
// The value types a tree's JSON may declare variables of, by name. Built in: "bool", "int", "float",
// "double", "string". A game registers its own (a struct, a list, a handle to a scene object);
// types with a nlohmann from_json can take an initial "value" in JSON, others start default-constructed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/bt/SharedValue.h"
#include "engine/data/Json.h"

namespace engine::bt {

template <class T>
concept JsonReadable = requires(const nlohmann::json& json) { json.get<T>(); };

// A tree's JSON value as T; a decimal a float or double cannot hold is refused (std::out_of_range).
template <class T>
T JsonValue(const nlohmann::json& json) {
    if constexpr (std::is_floating_point_v<T>)
        return DecimalValue<T>(json);
    else
        return json.get<T>();
}

class VariableTypeRegistry {
public:
    // Makes a cell holding the initial value, or the default value when `initial` is null.
    using Factory = std::function<std::shared_ptr<SharedValueBase>(const nlohmann::json* initial)>;

    VariableTypeRegistry();

    // Throws std::invalid_argument when the name is taken.
    template <class T>
    void Register(std::string name) {
        Add(std::move(name), [](const nlohmann::json* initial) -> std::shared_ptr<SharedValueBase> {
            if (initial == nullptr) return std::make_shared<SharedValue<T>>();
            if constexpr (JsonReadable<T>) {
                return std::make_shared<SharedValue<T>>(JsonValue<T>(*initial));
            } else {
                throw std::invalid_argument(ReadableTypeName(typeid(T)) + " takes no initial value from JSON");
            }
        });
    }

    bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    // Throws std::invalid_argument for an unknown type name, and nlohmann's errors for a bad value.
    std::shared_ptr<SharedValueBase> Create(std::string_view typeName, const nlohmann::json* initial) const;

private:
    void Add(std::string name, Factory factory);

    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine::bt
