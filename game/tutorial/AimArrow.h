#pragma once
// The ground marker of the tutorials and stations: a glowing circle on the ground at a target and an
// arrow floating above it, with an optional strip stretched from the player to the target. The marker
// stays where it was put; it does not follow a moving target.
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class Fields;
}

namespace GameTutorial {

class TutorialArrow;

class AimArrow : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> circleParticle;
    engine::Ref<engine::Animator> arrowAnim;  // plays its own animation; not driven here
    engine::Ref<engine::SceneObject> arrowObj;
    engine::Ref<TutorialArrow> tutorialArrow;  // optional

    // Every caller passes the height 2.2.
    void ShowAimArrow(engine::SceneObject& target, float height);
    void HideAimArrow();
    void PlayEffect();
    void StopEffect();
    // Shown and where: what tests and the report read.
    bool IsShown() const;
    engine::SceneObject* Target() const { return target_.Get(); }

    static void Reflect(engine::Fields<AimArrow>& f);

private:
    engine::Ref<engine::SceneObject> target_;
};

}  // namespace GameTutorial
