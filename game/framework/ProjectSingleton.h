#pragma once
// A scene component found in the loaded scenes, or created on a new object named after its type, on
// first use.
#include "engine/core/SceneObject.h"
#include "engine/ecs/ComponentTypeName.h"
#include "game/framework/SingletonRegistry.h"

namespace Project {

template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        auto& slot = SingletonRegistry::Current().Slot<T>();
        // The slot is read once; finding or making an instance is out of line, so this inlines.
        engine::Component* instance = slot.Get();
        if (!instance || instance->IsDestroying()) instance = Replace(slot);
        return *static_cast<T*>(instance);
    }
    static T* TryInstance() {
        if (!engine::Application::HasCurrent()) return nullptr;
        return static_cast<T*>(SingletonRegistry::Current().Slot<T>().Get());
    }

    void OnDestroy() override {
        auto& slot = SingletonRegistry::Current().Slot<T>();
        if (slot.Get() == this) slot.Reset();
    }

private:
    // An instance marked for destruction is gone at the end of the frame; a live one replaces it.
    [[gnu::noinline]] static T* Replace(engine::Ref<engine::Component>& slot) {
        T* found = nullptr;
        for (T* candidate : engine::SceneObject::FindObjectsOfType<T>())
            if (!candidate->IsDestroying()) {
                found = candidate;
                break;
            }
        if (!found) found = &engine::SceneObject::Create(engine::ecs::ComponentTypeName<T>()).template AddComponent<T>();
        slot.Reset(found);
        return found;
    }
};

}  // namespace Project

// A plain object created on first use and kept for the application's life.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& slot = SingletonRegistry::Current().Plain<T>();
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
};
