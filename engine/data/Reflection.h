#pragma once
// Reflection by registration. A type that designers fill from JSON lists its fields once:
//
//   struct Storage : engine::Component {
//       int capacity = 4;
//       static void Reflect(engine::Fields<Storage>& f) { f.Field("capacity", &Storage::capacity); }
//   };
//   engine::ComponentTypes::Register<Storage>("Storage");
//
// Field values: numbers, booleans, strings, engine value types (see Json.h), enums registered with
// Enums::Register (read by name or number), std::vector and std::map<std::string, ...> of any of
// these, nested structs with a Reflect, and Ref<SceneObject> / Ref<SomeComponent> given as the
// path of an object (resolved after the whole scene or template is built; null or "" for none).
// Numbers must fit their field: whole numbers in range for integers, finite decimals within the
// precision of a float or double field; anything else is a DataError naming the file and the field.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/data/ReadContext.h"
#include "engine/data/WholeValue.h"

namespace engine {

template <class T>
class Fields;

template <class T, class = void>
struct HasReflect : std::false_type {};
template <class T>
struct HasReflect<T, std::void_t<decltype(T::Reflect(std::declval<Fields<T>&>()))>> : std::true_type {};

// [SECTION] enums by name

class Enums {
public:
    template <class E>
    static void Register(std::vector<std::pair<std::string, E>> names) {
        auto& t = Table(typeid(E));
        t.clear();
        for (auto& [n, v] : names) t.emplace_back(n, static_cast<long long>(v));
    }
    template <class E>
    static bool IsRegistered() {
        return !Table(typeid(E)).empty();
    }
    template <class E>
    static std::optional<E> Parse(const std::string& name) {
        for (auto& [n, v] : Table(typeid(E)))
            if (n == name) return static_cast<E>(v);
        return std::nullopt;
    }
    template <class E>
    static std::string Name(E value) {
        for (auto& [n, v] : Table(typeid(E)))
            if (v == static_cast<long long>(value)) return n;
        return std::to_string(static_cast<long long>(value));
    }

private:
    static std::vector<std::pair<std::string, long long>>& Table(std::type_index type);
};

// [SECTION] field codecs

template <class T, class = void>
struct FieldCodec {
    static void Read(const Json& j, T& out, ReadContext& ctx, const std::string& field) {
        if constexpr (HasReflect<T>::value) {
            ReadContext::NestedField nested(ctx, field);
            Fields<T>::Get().ReadInto(j, out, ctx);
        } else if constexpr (std::is_enum_v<T>) {
            if (j.is_number_integer()) {
                out = static_cast<T>(j.get<long long>());
            } else if (j.is_string()) {
                auto v = Enums::Parse<T>(j.get<std::string>());
                if (!v) ctx.Fail(field, "unknown enum name '" + j.get<std::string>() + "'");
                out = *v;
            } else {
                ctx.Fail(field, "expected an enum name");
            }
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            // A fraction, or a number outside the field's range, is refused: the cast would be undefined.
            try {
                out = WholeValue<T>(j);
            } catch (const std::exception&) {
                ctx.Fail(field, std::string("bad value ") + j.dump() + " (expected a whole number in range)");
            }
        } else {
            try {
                if constexpr (std::is_floating_point_v<T>)
                    out = DecimalValue<T>(j);
                else
                    out = j.get<T>();
            } catch (const std::exception& e) {
                ctx.Fail(field, std::string("bad value ") + j.dump() + " (" + e.what() + ")");
            }
        }
    }
};

// A codec may say what a field left out of the JSON becomes: `static void ReadAbsent(M&, ReadContext&,
// const std::string& field)`, called after the other keys are read.
template <class M, class = void>
struct HasReadAbsent : std::false_type {};
template <class M>
struct HasReadAbsent<M, std::void_t<decltype(FieldCodec<M>::ReadAbsent(std::declval<M&>(), std::declval<ReadContext&>(),
                                                                      std::declval<const std::string&>()))>>
    : std::true_type {};

template <class U>
struct FieldCodec<std::vector<U>> {
    static void Read(const Json& j, std::vector<U>& out, ReadContext& ctx, const std::string& field) {
        if (!j.is_array()) ctx.Fail(field, "expected an array");
        out.clear();
        out.resize(j.size());  // sized once so deferred references keep their element addresses
        for (size_t i = 0; i < j.size(); ++i)
            FieldCodec<U>::Read(j[i], out[i], ctx, field + "[" + std::to_string(i) + "]");
    }
};

template <class U>
struct FieldCodec<std::map<std::string, U>> {
    static void Read(const Json& j, std::map<std::string, U>& out, ReadContext& ctx, const std::string& field) {
        if (!j.is_object()) ctx.Fail(field, "expected an object");
        out.clear();
        for (auto it = j.begin(); it != j.end(); ++it)
            FieldCodec<U>::Read(it.value(), out[it.key()], ctx, field + "." + it.key());
    }
};

template <class U>
struct FieldCodec<Ref<U>> {
    static void Read(const Json& j, Ref<U>& out, ReadContext& ctx, const std::string& field) {
        out.Reset();
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return;
        if (!j.is_string()) ctx.Fail(field, "expected the path of an object");
        Ref<U>* slot = &out;
        std::string path = j.get<std::string>();
        ctx.DeferReference(path, field, [slot, path, full = ctx.FieldPath(field), &ctx](SceneObject* o) {
            if constexpr (std::is_same_v<U, SceneObject>) {
                slot->Reset(o);
            } else {
                U* c = o->TryGetComponent<U>();
                if (!c) ctx.Fail(full, "object '" + path + "' lacks the referenced component");
                slot->Reset(c);
            }
        });
    }
};

// [SECTION] field lists

template <class T>
class Fields {
public:
    using Reader = std::function<void(const Json&, T&, ReadContext&)>;

    // A member of T or of one of its bases.
    template <class M, class C>
    Fields& Field(const std::string& name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the type or a base");
        readers_[name] = [member, name](const Json& j, T& obj, ReadContext& ctx) {
            FieldCodec<M>::Read(j, static_cast<C&>(obj).*member, ctx, name);
        };
        if constexpr (HasReadAbsent<M>::value) {
            absent_.emplace_back(name, [member, name](T& obj, ReadContext& ctx) {
                FieldCodec<M>::ReadAbsent(static_cast<C&>(obj).*member, ctx, name);
            });
        }
        return *this;
    }
    // A field written through a setter of T (or of a base).
    template <class V, class C>
    Fields& Setter(const std::string& name, void (C::*set)(V)) {
        static_assert(std::is_base_of_v<C, T>, "the setter must belong to the type or a base");
        readers_[name] = [set, name](const Json& j, T& obj, ReadContext& ctx) {
            std::decay_t<V> value{};
            FieldCodec<std::decay_t<V>>::Read(j, value, ctx, name);
            (static_cast<C&>(obj).*set)(value);
        };
        return *this;
    }
    // A field read through a custom function.
    Fields& Custom(const std::string& name, Reader reader) {
        readers_[name] = std::move(reader);
        return *this;
    }
    // Keys that may stand in the JSON without a field (comments, editor data).
    Fields& Ignore(const std::string& name) {
        readers_[name] = [](const Json&, T&, ReadContext&) {};
        return *this;
    }

    bool Has(const std::string& name) const { return readers_.count(name) > 0; }

    // Reads every key of `j`; a key that names no field is a data error.
    void ReadInto(const Json& j, T& obj, ReadContext& ctx, std::initializer_list<std::string_view> skip = {}) const {
        if (!j.is_object()) ctx.Fail("", "expected an object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool skipped = false;
            for (auto s : skip) skipped |= it.key() == s;
            if (skipped) continue;
            auto r = readers_.find(it.key());
            if (r == readers_.end()) ctx.Fail(it.key(), "no such field");
            try {
                r->second(it.value(), obj, ctx);
            } catch (const DataError&) {
                throw;
            } catch (const MissingResourceError&) {
                throw;
            } catch (const std::exception& e) {
                // A custom reader's own failure (a JSON type error, a bad argument) gets the file and key.
                std::string value = it.value().dump();
                if (value.size() > 60) value = value.substr(0, 60) + "...";
                ctx.Fail(it.key(), "bad value " + value + " (" + e.what() + ")");
            }
        }
        for (const auto& [name, readAbsent] : absent_)
            if (!j.contains(name)) readAbsent(obj, ctx);
    }

    static const Fields& Get() {
        static const Fields fields = [] {
            Fields f;
            if constexpr (HasReflect<T>::value) T::Reflect(f);
            return f;
        }();
        return fields;
    }

private:
    std::map<std::string, Reader> readers_;
    std::vector<std::pair<std::string, std::function<void(T&, ReadContext&)>>> absent_;
};

// [SECTION] component types by name

class ComponentTypes {
public:
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        std::function<void(const Json&, Component&, ReadContext&)> read;
        std::function<Component*(SceneObject&)> find;
    };

    template <class T>
    static void Register(const std::string& name) {
        Entry e;
        e.name = name;
        e.create = [] { return std::make_unique<T>(); };
        e.read = [](const Json& j, Component& c, ReadContext& ctx) {
            Fields<T>::Get().ReadInto(j, static_cast<T&>(c), ctx, {"type"});
        };
        e.find = [](SceneObject& o) -> Component* { return o.TryGetComponent<T>(); };
        Entries()[name] = std::move(e);
    }
    static const Entry* TryGet(const std::string& name);
    // For types that cannot carry a Reflect of their own (engine components): the fields are listed here.
    template <class T>
    static void Register(const std::string& name, const std::function<void(Fields<T>&)>& describe) {
        auto fields = std::make_shared<Fields<T>>();
        describe(*fields);
        Entry e;
        e.name = name;
        e.create = [] { return std::make_unique<T>(); };
        e.read = [fields](const Json& j, Component& c, ReadContext& ctx) {
            fields->ReadInto(j, static_cast<T&>(c), ctx, {"type"});
        };
        e.find = [](SceneObject& o) -> Component* { return o.TryGetComponent<T>(); };
        Entries()[name] = std::move(e);
    }
    static bool Has(const std::string& name) { return TryGet(name) != nullptr; }

private:
    static std::unordered_map<std::string, Entry>& Entries();
};

}  // namespace engine
