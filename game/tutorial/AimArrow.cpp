/*
 * Shows and hides a marker at a target by switching its circle particle, its arrow object and the
 * optional strip together. Each part may be unassigned and is then skipped. The target is kept for
 * queries only, since the position is copied once in ShowAimArrow.
 */
#include "game/tutorial/AimArrow.h"

#include "engine/data/Reflection.h"
#include "game/tutorial/TutorialArrow.h"

namespace GameTutorial {

void AimArrow::ShowAimArrow(engine::SceneObject& target, float height) {
    target_.Reset(&target, engine::TrackGeneration::Yes);
    GetTransform().SetPosition(target.GetTransform().Position());
    // The particle's object is switched on here, before Play further down, so that the effect
    // starts on an active object.
    if (circleParticle) circleParticle->Owner().SetActive(true);
    if (arrowObj) {
        // The height is local to the marker, which has just been moved to the target.
        arrowObj->GetTransform().SetLocalPosition({0, height, 0});
        arrowObj->SetActive(true);
    }
    if (circleParticle) circleParticle->Play();
    if (tutorialArrow) tutorialArrow->ShowArrow(target, 0);
}

void AimArrow::HideAimArrow() {
    target_.Reset();
    if (circleParticle) {
        circleParticle->Stop();
        circleParticle->Owner().SetActive(false);
    }
    if (arrowObj) arrowObj->SetActive(false);
    if (tutorialArrow) tutorialArrow->HideArrow();
}

void AimArrow::PlayEffect() {
    if (circleParticle) circleParticle->Play();
}

void AimArrow::StopEffect() {
    if (circleParticle) circleParticle->Stop();
}

// Judged by the arrow object alone: without one the marker counts as hidden even if the circle
// plays.
bool AimArrow::IsShown() const { return arrowObj && arrowObj->ActiveSelf(); }

void AimArrow::Reflect(engine::Fields<AimArrow>& f) {
    f.Field("circleParticle", &AimArrow::circleParticle)
        .Field("arrowAnim", &AimArrow::arrowAnim)
        .Field("arrowObj", &AimArrow::arrowObj)
        .Field("tutorialArrow", &AimArrow::tutorialArrow);
}

}  // namespace GameTutorial
