#pragma once
// Where the single-instance bases keep their instances: with the application, so a test that makes a
// fresh application starts with none.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SingletonRegistry {
public:
    static SingletonRegistry& Current() { return engine::Application::Current().GetOrAddService<SingletonRegistry>(); }

    engine::Ref<engine::Component>& Slot(std::type_index type) { return components_[type]; }
    std::shared_ptr<void>& Plain(std::type_index type) { return plain_[type]; }

private:
    std::unordered_map<std::type_index, engine::Ref<engine::Component>> components_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> plain_;
};
