/*
 * Copies the main camera's facing onto the object in LateUpdate; while CameraTran is empty the
 * rotation is left as it is.
 */
#include "game/stations/FaceToCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Math.h"

void FaceToCamera::Start() {
    if (engine::Camera* main = engine::Camera::Main()) CameraTran = engine::Ref<engine::SceneObject>(&main->Owner());
}

void FaceToCamera::LateUpdate() {
    if (engine::SceneObject* camera = CameraTran.Get())
        GetTransform().SetRotation(engine::Quat::LookRotation(camera->GetTransform().Forward(), engine::Vec3::Up()));
}
