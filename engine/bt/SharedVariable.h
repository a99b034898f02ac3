#pragma once
// A task's handle on a typed shared variable. A handle either holds its own value (constructed from a
// value, or by default) or is bound to a blackboard variable by name, and then shares that variable's
// cell with every other handle bound to the same name. Handles are cheap to copy; a copy refers to the
// same cell.
#include <memory>
#include <string>

#include "engine/bt/SharedValue.h"

namespace engine::bt {

class Blackboard;

template <class T>
class SharedVariable {
public:
    using ValueType = T;

    SharedVariable() : value_(std::make_shared<SharedValue<T>>()) {}
    // Implicit on purpose: a task field can be initialised with a plain value.
    SharedVariable(T value) : value_(std::make_shared<SharedValue<T>>(std::move(value))) {}
    SharedVariable(const SharedVariable&) = default;
    SharedVariable(SharedVariable&&) noexcept = default;
    SharedVariable& operator=(const SharedVariable&) = default;
    SharedVariable& operator=(SharedVariable&&) noexcept = default;
    // Assigning a plain value would silently detach the handle from its blackboard variable; say Set.
    SharedVariable& operator=(const T&) = delete;

    const T& Get() const { return value_->value; }
    // For changing a value in place (appending to a list, editing a struct field).
    T& Mutable() { return value_->value; }
    void Set(T value) { value_->value = std::move(value); }

    // The blackboard name this handle is bound to; empty for a handle with its own value.
    const std::string& Name() const { return name_; }
    bool IsBound() const { return !name_.empty(); }
    bool SharesWith(const SharedVariable& other) const { return value_ == other.value_; }

private:
    friend class Blackboard;
    SharedVariable(std::string name, std::shared_ptr<SharedValue<T>> value)
        : name_(std::move(name)), value_(std::move(value)) {}

    std::string name_;
    std::shared_ptr<SharedValue<T>> value_;
};

template <class T>
struct IsSharedVariable : std::false_type {};
template <class T>
struct IsSharedVariable<SharedVariable<T>> : std::true_type {};

}  // namespace engine::bt
