#pragma once
// Spins its object about its local z axis.
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

class AutoRotate : public engine::Component {
public:
    float rotateSpeed = 0;    // degrees per second
    bool isUnscaled = false;  // real time: keeps turning while the game is paused

    void Update() override;

    static void Reflect(engine::Fields<AutoRotate>& f) {
        f.Field("rotateSpeed", &AutoRotate::rotateSpeed).Field("isUnscaled", &AutoRotate::isUnscaled);
    }
};
