/*
 * Plays the door's opening and takes the door models away after a fixed wait, or shows and hides
 * them directly. OpenAnim starts the routine and returns at once, so callers do not wait for the
 * doors to vanish.
 */
#include "game/tutorial/RestaurantDoor.h"

#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"

namespace GameTutorial {

void RestaurantDoor::OpenAnim() { engine::StartRoutine(*this, OpenCor()); }

engine::Task<void> RestaurantDoor::OpenCor() {
    if (doorsAnim) doorsAnim->Play("Open");
    if (particle) particle->Play();
    engine::WaitSeconds open(5);
    co_await open;
    // Runs whatever happened during the wait, so models shown again by SetActive within those 5 s
    // are still hidden here.
    if (doorsVisiable) doorsVisiable->SetActive(false);
}

void RestaurantDoor::SetActive(bool active) {
    if (doorsVisiable) doorsVisiable->SetActive(active);
}

bool RestaurantDoor::DoorsShown() const { return doorsVisiable && doorsVisiable->ActiveSelf(); }

void RestaurantDoor::Reflect(engine::Fields<RestaurantDoor>& f) {
    f.Field("doorsVisiable", &RestaurantDoor::doorsVisiable)
        .Field("doorsAnim", &RestaurantDoor::doorsAnim)
        .Field("particle", &RestaurantDoor::particle)
        .Field("doorPoint", &RestaurantDoor::doorPoint);
}

}  // namespace GameTutorial
