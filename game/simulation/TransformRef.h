#pragma once
// A non-owning link to a scene object's transform that reads as null once the object is destroyed.
// Transforms live inside their scene objects, so the link holds a handle to the object.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Project::GamePlay::Ecs {

class TransformRef {
public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(engine::Transform* transform) { Reset(transform); }
    TransformRef(engine::Transform& transform) { Reset(&transform); }

    void Reset(engine::Transform* transform = nullptr) {
        object_.Reset(transform ? &transform->Owner() : nullptr);
    }
    engine::Transform* Get() const {
        engine::SceneObject* o = object_.Get();
        return o ? &o->GetTransform() : nullptr;
    }
    engine::Transform* operator->() const { return Get(); }
    engine::Transform& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::SceneObject> object_;
};

}  // namespace Project::GamePlay::Ecs
