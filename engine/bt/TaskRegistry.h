#pragma once
// The task types a tree's JSON may name, each with a factory and its settable fields:
//   registry.Register<MoveToTarget>("MoveToTarget")
//       .Field("targetPoint", &MoveToTarget::targetPoint)
//       .Field("needArriveToTarget", &MoveToTarget::needArriveToTarget);
// A plain field takes its JSON value through nlohmann's from_json; an enum field registered with
// EnumField takes one of its listed names, and any other name is an error. A SharedVariable field takes either {"var": "<tree variable>"},
// binding it to that variable, or a plain value, giving it its own variable holding that value.
// Built in: "Sequence", "Selector", "Inverter", "Repeater" (fields count, repeatForever, endOnFailure).
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/bt/Blackboard.h"
#include "engine/bt/SharedVariable.h"
#include "engine/bt/Task.h"
#include "engine/bt/VariableTypeRegistry.h"

namespace engine::bt {

namespace detail {

template <class M>
void AssignField(M& target, const nlohmann::json& value, const Blackboard& blackboard) {
    if constexpr (IsSharedVariable<M>::value) {
        using V = typename M::ValueType;
        if (value.is_object() && value.contains("var")) {
            const auto& var = value.at("var");
            if (!var.is_string()) throw std::invalid_argument("\"var\" must be the name of a tree variable");
            target = blackboard.Get<V>(var.get<std::string>());
        } else if constexpr (JsonReadable<V>) {
            target = M(JsonValue<V>(value));
        } else {
            throw std::invalid_argument("expects {\"var\": \"<name>\"}: " + ReadableTypeName(typeid(V)) +
                                        " has no JSON form");
        }
    } else {
        static_assert(JsonReadable<M>, "a task field set from JSON needs a nlohmann from_json for its type");
        target = JsonValue<M>(value);
    }
}

template <class E>
E EnumByName(const nlohmann::json& value, const std::vector<std::pair<std::string, E>>& names) {
    if (value.is_string()) {
        for (const auto& [name, e] : names) {
            if (value.get_ref<const std::string&>() == name) return e;
        }
    }
    std::string known;
    for (const auto& [name, e] : names) known += (known.empty() ? "" : ", ") + name;
    throw std::invalid_argument(value.dump() + " is not one of " + known);
}

}  // namespace detail

class TaskRegistry {
public:
    using FieldSetter = std::function<void(Task&, const nlohmann::json&, const Blackboard&)>;

    struct TaskType {
        std::string name;
        std::function<std::unique_ptr<Task>()> create;
        std::map<std::string, FieldSetter, std::less<>> fields;
    };

    template <class T>
    class TypeBuilder {
    public:
        explicit TypeBuilder(TaskType& type) : type_(type) {}

        // `member` may belong to a base of T. Throws std::invalid_argument for a field named twice.
        template <class M, class C>
        TypeBuilder& Field(std::string name, M C::*member) {
            static_assert(std::is_base_of_v<C, T>, "the field must belong to the task type or one of its bases");
            return Setter(std::move(name), [member](Task& task, const nlohmann::json& value,
                                                    const Blackboard& blackboard) {
                C& object = static_cast<T&>(task);
                detail::AssignField(object.*member, value, blackboard);
            });
        }

        // The JSON value is one of `names`; the mistake message lists them.
        template <class E, class C>
        TypeBuilder& EnumField(std::string name, E C::*member,
                               std::initializer_list<std::pair<std::string_view, E>> names) {
            static_assert(std::is_enum_v<E>, "EnumField is for enum fields");
            static_assert(std::is_base_of_v<C, T>, "the field must belong to the task type or one of its bases");
            std::vector<std::pair<std::string, E>> table(names.begin(), names.end());
            return Setter(std::move(name), [member, table = std::move(table)](Task& task, const nlohmann::json& value,
                                                                             const Blackboard&) {
                C& object = static_cast<T&>(task);
                object.*member = detail::EnumByName(value, table);
            });
        }

    private:
        TypeBuilder& Setter(std::string name, FieldSetter setter) {
            if (type_.fields.count(name) != 0) {
                throw std::invalid_argument("task type '" + type_.name + "' already has a field '" + name + "'");
            }
            type_.fields.emplace(std::move(name), std::move(setter));
            return *this;
        }

        TaskType& type_;
    };

    TaskRegistry();

    // Throws std::invalid_argument when the name is taken.
    template <class T>
    TypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Task, T> && std::is_default_constructible_v<T>,
                      "a registered task type derives from Task and is default-constructible");
        return TypeBuilder<T>(Add(std::move(name), [] { return std::unique_ptr<Task>(std::make_unique<T>()); }));
    }

    bool Has(std::string_view name) const { return types_.find(name) != types_.end(); }
    // Throws std::out_of_range for an unknown name.
    const TaskType& Get(std::string_view name) const;
    const TaskType* TryGet(std::string_view name) const;

    VariableTypeRegistry& Variables() { return variables_; }
    const VariableTypeRegistry& Variables() const { return variables_; }

private:
    TaskType& Add(std::string name, std::function<std::unique_ptr<Task>()> create);

    std::map<std::string, TaskType, std::less<>> types_;
    VariableTypeRegistry variables_;
};

}  // namespace engine::bt
