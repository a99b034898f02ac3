#pragma once
// Destroys its object `delay` seconds of game time after it starts.
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class AutoDestory : public engine::Component {
public:
    float delay = 3;  // seconds

    void Start() override;

    static void Reflect(engine::Fields<AutoDestory>& f) { f.Field("delay", &AutoDestory::delay); }
};
