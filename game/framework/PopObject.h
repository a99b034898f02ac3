#pragma once
// Pops its object in every time it becomes active: from zero to `scale` with an overshoot.
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"

class PopObject : public engine::Component {
public:
    float time = 0.3f;  // seconds
    float scale = 1;    // final uniform scale

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(engine::Fields<PopObject>& f) {
        f.Field("time", &PopObject::time).Field("scale", &PopObject::scale);
    }

private:
    engine::Tween pop_;
};
