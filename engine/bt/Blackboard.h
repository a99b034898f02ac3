#pragma once
// The shared variables of one tree, by name. Each name holds a value of one type for the tree's life.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bt/SharedVariable.h"

namespace engine::bt {

// A missing name, a name taken twice, or a lookup with the wrong type.
class BlackboardError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Blackboard {
public:
    // Throws BlackboardError when the name is taken or empty.
    template <class T>
    SharedVariable<T> Add(std::string name, T initial = T{}) {
        auto value = std::make_shared<SharedValue<T>>(std::move(initial));
        AddValue(name, value);
        return SharedVariable<T>(std::move(name), std::move(value));
    }
    void AddValue(std::string name, std::shared_ptr<SharedValueBase> value);

    bool Has(std::string_view name) const { return values_.find(name) != values_.end(); }
    std::vector<std::string> Names() const;

    // Throws BlackboardError when the name is missing or holds another type.
    template <class T>
    SharedVariable<T> Get(std::string_view name) const {
        return Typed<T>(name, GetValue(name));
    }
    // Empty when the name is missing; a name holding another type still throws BlackboardError.
    template <class T>
    std::optional<SharedVariable<T>> TryGet(std::string_view name) const {
        const auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        return Typed<T>(name, it->second);
    }

    const std::shared_ptr<SharedValueBase>& GetValue(std::string_view name) const;

private:
    template <class T>
    static SharedVariable<T> Typed(std::string_view name, const std::shared_ptr<SharedValueBase>& value) {
        if (value->Type() != typeid(T)) ThrowWrongType(name, *value, typeid(T));
        return SharedVariable<T>(std::string(name), std::static_pointer_cast<SharedValue<T>>(value));
    }
    [[noreturn]] static void ThrowWrongType(std::string_view name, const SharedValueBase& value,
                                            const std::type_info& asked);

    std::map<std::string, std::shared_ptr<SharedValueBase>, std::less<>> values_;
};

}  // namespace engine::bt
