#pragma once
// A billboard: after every frame's updates it turns its object to look along the main camera's
// forward direction, world up kept up.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class FaceToCamera : public engine::Component {
public:
    engine::Ref<engine::SceneObject> CameraTran;  // the main camera's object, found at start

    void Start() override;
    void LateUpdate() override;
};
