#pragma once
// Where the single-instance bases keep their instances: with the application, so a test that makes a
// fresh application starts with none.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SingletonRegistry {
public:
    static SingletonRegistry& Current() { return engine::Application::Current().GetOrAddService<SingletonRegistry>(); }

    engine::Ref<engine::Component>& Slot(std::type_index type) { return components_[type]; }
    std::shared_ptr<void>& Plain(std::type_index type) { return plain_[type]; }
    // The same slots, found once per type and then by a dense type number (instances are asked for
    // every frame). The references stay valid: map nodes never move.
    template <class T>
    engine::Ref<engine::Component>& Slot() {
        return Cached<T>(componentCache_, components_);
    }
    template <class T>
    std::shared_ptr<void>& Plain() {
        return Cached<T>(plainCache_, plain_);
    }

private:
    template <class T, class V>
    static V& Cached(std::vector<V*>& cache, std::unordered_map<std::type_index, V>& map) {
        const std::size_t slot = engine::TypeSlot<T>();
        if (slot < cache.size() && cache[slot]) return *cache[slot];
        return Find<T>(cache, map);
    }
    // The first lookup of a type, out of line so that the cached path inlines.
    template <class T, class V>
    [[gnu::noinline]] static V& Find(std::vector<V*>& cache, std::unordered_map<std::type_index, V>& map) {
        const std::size_t slot = engine::TypeSlot<T>();
        if (slot >= cache.size()) cache.resize(slot + 1, nullptr);
        cache[slot] = &map[std::type_index(typeid(T))];
        return *cache[slot];
    }

    std::unordered_map<std::type_index, engine::Ref<engine::Component>> components_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> plain_;
    std::vector<engine::Ref<engine::Component>*> componentCache_;
    std::vector<std::shared_ptr<void>*> plainCache_;
};
