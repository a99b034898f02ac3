#pragma once
// The restaurant's entrance door: the grass tutorials open it for the first customers and show or hide
// its models when they set up the level.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Task.h"

namespace engine {
template <class T>
class Fields;
}

namespace GameTutorial {

class RestaurantDoor : public engine::Component {
public:
    engine::Ref<engine::SceneObject> doorsVisiable;
    engine::Ref<engine::Animator> doorsAnim;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::SceneObject> doorPoint;  // where the camera looks when the door opens

    // Plays the opening and hides the doors 5 s of game time later.
    void OpenAnim();
    void SetActive(bool active);
    bool DoorsShown() const;

    static void Reflect(engine::Fields<RestaurantDoor>& f);

private:
    engine::Task<void> OpenCor();
};

}  // namespace GameTutorial
