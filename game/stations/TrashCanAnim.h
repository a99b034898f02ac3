#pragma once
// Opens the trash can's lid while a trash taker (the player, a cleaner) stands in its volume, through
// the lid animator's bool "isOpen". One taker leaving closes it, even with another still inside.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
template <class T>
class Fields;
}  // namespace engine

class TrashCanAnim : public engine::Component {
public:
    engine::Ref<engine::Animator> anim;
    bool open = false;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::Fields<TrashCanAnim>& f);

private:
    void SetOpen(bool value);
};
