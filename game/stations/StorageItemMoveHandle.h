#pragma once
// How an item object reaches its slot or a disposal point: pop-in, arc flights onto a (possibly
// moving) transform, to a fixed world pose, or to a local pose under the object's parent.
//
// A flight runs on the object's FlyObject (added, or reused), which removes itself after landing; a
// new flight replaces a running one without calling its callback. Deactivating or destroying the
// object (parking it in its pool) ends the flight silently. Progress follows the scaled frame time;
// the object rests at the end for one frame before the callback.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/stations/Slot.h"

class StorageItemMoveHandle {
public:
    enum class EffectType { InstantiateInTarget = 0, PositionFlyToTarget = 1 };

    // Parents the object at the slot's pose with scale 0 and grows it to 1 in 0.3 s (out-back ease).
    static void InstantiateInTarget(engine::SceneObject& itemObj, const std::shared_ptr<Slot>& slot,
                                    engine::Transform& parent);
    // Parents the object and flies it onto the slot's pose (0.4 s, arc 1.0); on landing the pose is
    // exact and, while the slot still holds its item, the item is full size and still no more.
    static void PositionFlyToTarget(engine::SceneObject& itemObj, const std::shared_ptr<Slot>& slot,
                                    engine::Transform& parent);

    // The end is the target's world position plus `offset`, read every frame; starts moving at once.
    // A target that disappears logs "FlyItem失去目标或目标为空" and ends the flight without the callback.
    static void FlyToTransform(engine::SceneObject& object, engine::Transform& target, engine::Vec3 offset,
                               float time, float height, std::function<void()> onLand);
    // Waits one frame, then flies to the world pose.
    static void FlyToPosition(engine::SceneObject& object, engine::Vec3 position, engine::Quat rotation,
                              float time, float height, std::function<void()> onLand);
    // Waits one frame, then flies to the pose in its parent's space.
    static void FlyToLocalPosition(engine::SceneObject& object, engine::Vec3 localPosition,
                                   engine::Quat localRotation, float time, float height,
                                   std::function<void()> onLand);

    // start + (end - start) x clamp(t), raised by 4 x height x t x (1 - t).
    static engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t);
    // Whether a flight of these moves is under way on the object.
    static bool IsFlying(const engine::SceneObject& object);
};
