#pragma once
// The component on bill objects (pooled by name).
#include "engine/core/SceneObject.h"
#include "game/framework/Poolable.h"

class Money : public engine::Component, public IPool {
public:
    // A bill taken from its pool shows at full size again.
    void OnEnable() override;
    void Recycle();
};
