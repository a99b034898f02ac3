/*
 * Brings item objects to their slots and forwards free flights to the object's FlyObject. Both
 * slot moves link the item to the slot at once, so it counts in the stack's height before it
 * arrives. The flight onto a slot ends in a callback that fixes the final pose, provided slot and
 * object still exist.
 */
#include "game/stations/StorageItemMoveHandle.h"

#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/FlyObject.h"
#include "game/stations/Item.h"

void StorageItemMoveHandle::InstantiateInTarget(engine::SceneObject& itemObj, const std::shared_ptr<Slot>& slot,
                                                engine::Transform& parent) {
    engine::Transform& t = itemObj.GetTransform();
    // The parent is set first because the pose that follows is local to it.
    itemObj.SetParent(&parent.Owner(), false);
    t.SetLocalPosition(slot->initialLocalPos);
    t.SetLocalRotation(slot->initialLocalRotation);
    t.SetLocalScale(engine::Vec3::Zero());
    slot->item.Reset(itemObj.TryGetComponent<Item>());
    engine::Transform* scaled = &t;
    // The out-back ease overshoots 1 before settling, and the completion step then sets the scale
    // to exactly 1.
    engine::Tween::LocalScale(t, 1.f, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(itemObj)
        .OnComplete([scaled] { scaled->SetLocalScale(engine::Vec3::One()); });
}

void StorageItemMoveHandle::PositionFlyToTarget(engine::SceneObject& itemObj, const std::shared_ptr<Slot>& slot,
                                                engine::Transform& parent) {
    slot->item.Reset(itemObj.TryGetComponent<Item>());
    // Passing true keeps the world pose, so the flight starts where the item is now and not at a
    // jump.
    itemObj.SetParent(&parent.Owner(), true);
    // Held weakly so that the flight does not keep a removed slot alive. If the slot was withdrawn
    // meanwhile, lock() gives null and the landing changes nothing.
    std::weak_ptr<Slot> landing = slot;
    engine::Ref<engine::SceneObject> object(&itemObj);
    FlyToLocalPosition(itemObj, slot->initialLocalPos, slot->initialLocalRotation, 0.4f, 1.0f, [landing, object] {
        auto slot = landing.lock();
        engine::SceneObject* o = object.Get();
        if (!slot || !o) return;
        o->GetTransform().SetLocalPosition(slot->initialLocalPos);
        o->GetTransform().SetLocalRotation(slot->initialLocalRotation);
        // The slot's own link is checked apart from the flying object, as the item may have left
        // the slot while the slot remains.
        if (Item* item = slot->item.Get()) {
            item->GetTransform().SetLocalScale(engine::Vec3::One());
            slot->isStill = false;
        }
    });
}

void StorageItemMoveHandle::FlyToTransform(engine::SceneObject& object, engine::Transform& target, engine::Vec3 offset,
                                           float time, float height, std::function<void()> onLand) {
    FlyObject::Of(object).FlyToTransform(target.Owner(), offset, time, height, std::move(onLand));
}

void StorageItemMoveHandle::FlyToPosition(engine::SceneObject& object, engine::Vec3 position, engine::Quat rotation,
                                          float time, float height, std::function<void()> onLand) {
    FlyObject::Of(object).FlyToPosition(position, rotation, time, height, std::move(onLand));
}

void StorageItemMoveHandle::FlyToLocalPosition(engine::SceneObject& object, engine::Vec3 localPosition,
                                               engine::Quat localRotation, float time, float height,
                                               std::function<void()> onLand) {
    FlyObject::Of(object).FlyToLocalPosition(localPosition, localRotation, time, height, std::move(onLand));
}

// From y 0 to y 2 with height 1, t 0.5 gives 1 on the straight line plus 4 x 1 x 0.5 x 0.5 = 1, so
// y is 2.
engine::Vec3 StorageItemMoveHandle::Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t) {
    return FlyObject::Parabola(start, end, height, t);
}

bool StorageItemMoveHandle::IsFlying(const engine::SceneObject& object) {
    // An object can carry a finished FlyObject that is still being removed, so those marked as
    // destroying are skipped.
    for (FlyObject* flight : object.GetComponents<FlyObject>())
        if (!flight->IsDestroying() && flight->IsFlying()) return true;
    return false;
}
