#pragma once
// The storage cell behind a shared variable. Cells are shared: every handle bound to one name reads
// and writes the same cell.
#include <memory>
#include <string>
#include <typeinfo>

namespace engine::bt {

// Readable C++ name of a type ("float", "std::vector<int, ...>") for error messages.
std::string ReadableTypeName(const std::type_info& type);

class SharedValueBase {
public:
    virtual ~SharedValueBase() = default;
    virtual const std::type_info& Type() const = 0;
    std::string TypeName() const { return ReadableTypeName(Type()); }
};

template <class T>
class SharedValue final : public SharedValueBase {
public:
    SharedValue() = default;
    explicit SharedValue(T initial) : value(std::move(initial)) {}
    const std::type_info& Type() const override { return typeid(T); }

    T value{};
};

}  // namespace engine::bt
