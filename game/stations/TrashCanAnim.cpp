/*
 * Mirrors trash takers in the trigger to the lid animator, with the open flag limiting animator
 * calls to real changes.
 */
#include "game/stations/TrashCanAnim.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/stations/ITrashTaker.h"

namespace {
bool IsTrashTaker(const engine::Collider& other) {
    return other.Owner().TryGetComponent<EatInSystem::ITrashTaker>() != nullptr;
}
}  // namespace

// Reacting to stay rather than enter lets a taker who is still inside reopen the lid after
// another's exit closed it.
void TrashCanAnim::OnTriggerStay(engine::Collider& other) {
    if (!open && IsTrashTaker(other)) SetOpen(true);
}

void TrashCanAnim::OnTriggerExit(engine::Collider& other) {
    if (open && IsTrashTaker(other)) SetOpen(false);
}

void TrashCanAnim::SetOpen(bool value) {
    open = value;
    if (engine::Animator* a = anim.Get()) a->SetBool("isOpen", value);
}

void TrashCanAnim::Reflect(engine::Fields<TrashCanAnim>& f) { f.Field("anim", &TrashCanAnim::anim); }
