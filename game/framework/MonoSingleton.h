#pragma once
// A scene component that registers itself as the single instance of T when it wakes. The first to
// wake wins; a later live copy destroys its own scene object. Derived classes with wake work of their
// own call MonoSingleton<T>::Awake() first.
#include "engine/core/SceneObject.h"
#include "game/framework/SingletonRegistry.h"

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The instance, or null before one has woken and after it was destroyed.
    static T* Instance() {
        if (!engine::Application::HasCurrent()) return nullptr;
        return static_cast<T*>(SingletonRegistry::Current().Slot<T>().Get());
    }

    void Awake() override {
        auto& slot = SingletonRegistry::Current().Slot<T>();
        // An instance already marked for destruction is gone at the end of the frame: a replacement
        // made in the same frame takes its place instead of destroying itself.
        if (!slot || slot.Get() == this || slot.Get()->IsDestroying()) {
            slot.Reset(this);
            return;
        }
        engine::SceneObject::Destroy(&Owner());
    }
};
