#include "game/stations/StorageItemMoveHandle.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "game/stations/Item.h"

namespace {

enum class FlightSpace { Target, World, Local };

struct FlightPlan {
    FlightSpace space = FlightSpace::World;
    engine::Ref<engine::SceneObject> target;  // for FlightSpace::Target
    engine::Vec3 end{};                       // world or local end, or the offset from the target
    engine::Quat endRotation = engine::Quat::Identity();
    float time = 0;
    float height = 0;
    std::function<void()> onLand;
};

engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
    // The shorter way round.
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    const float sign = dot < 0 ? -1.f : 1.f;
    engine::Quat q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                   a.w + (b.w * sign - a.w) * t};
    return q.Normalized();
}

// The arc flight of one object; at most one flight runs on it.
class ItemFlight : public engine::Component {
public:
    void Begin(FlightPlan plan) {
        routine_.Stop();
        routine_ = engine::StartRoutine(*this, Run(std::move(plan)));
    }
    bool Flying() const { return routine_.IsRunning(); }

private:
    engine::Task<void> Run(FlightPlan plan) {
        engine::Transform& self = GetTransform();
        if (plan.space != FlightSpace::Target) co_await engine::NextFrame();
        const bool local = plan.space == FlightSpace::Local;
        const engine::Vec3 start = local ? self.LocalPosition() : self.Position();
        const engine::Quat startRotation = local ? self.LocalRotation() : self.Rotation();
        float progress = 0;
        for (;;) {
            engine::Vec3 end = plan.end;
            engine::Quat endRotation = plan.endRotation;
            if (plan.space == FlightSpace::Target) {
                engine::SceneObject* target = plan.target.Get();
                if (!target || target->IsDestroying()) {
                    engine::Log::Error("FlyItem失去目标或目标为空" + Owner().Name());
                    engine::SceneObject::Destroy(this);
                    co_return;
                }
                end = target->GetTransform().Position() + plan.end;
                endRotation = target->GetTransform().Rotation();
            }
            progress = plan.time > 0 ? std::clamp(progress + engine::Time::DeltaTime() / plan.time, 0.f, 1.f) : 1.f;
            const engine::Vec3 p = StorageItemMoveHandle::Parabola(start, end, plan.height, progress);
            const engine::Quat r = Nlerp(startRotation, endRotation, progress);
            if (local) {
                self.SetLocalPosition(p);
                self.SetLocalRotation(r);
            } else {
                self.SetPosition(p);
                self.SetRotation(r);
            }
            co_await engine::NextFrame();
            if (progress >= 1) break;
        }
        // Removed before the callback runs, so a callback that starts a new flight gets a fresh one.
        engine::SceneObject::Destroy(this);
        if (plan.onLand) plan.onLand();
    }

    engine::RoutineHandle routine_;
};

ItemFlight& FlightOf(engine::SceneObject& object) {
    for (ItemFlight* flight : object.GetComponents<ItemFlight>())
        if (!flight->IsDestroying()) return *flight;
    return object.AddComponent<ItemFlight>();
}

}  // namespace

void StorageItemMoveHandle::InstantiateInTarget(engine::SceneObject& itemObj, const std::shared_ptr<Slot>& slot,
                                                engine::Transform& parent) {
    engine::Transform& t = itemObj.GetTransform();
    itemObj.SetParent(&parent.Owner(), false);
    t.SetLocalPosition(slot->initialLocalPos);
    t.SetLocalRotation(slot->initialLocalRotation);
    t.SetLocalScale(engine::Vec3::Zero());
    slot->item.Reset(itemObj.TryGetComponent<Item>());
    engine::Transform* scaled = &t;
    engine::Tween::LocalScale(t, 1.f, 0.3f)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(itemObj)
        .OnComplete([scaled] { scaled->SetLocalScale(engine::Vec3::One()); });
}

void StorageItemMoveHandle::PositionFlyToTarget(engine::SceneObject& itemObj, const std::shared_ptr<Slot>& slot,
                                                engine::Transform& parent) {
    slot->item.Reset(itemObj.TryGetComponent<Item>());
    itemObj.SetParent(&parent.Owner(), true);
    std::weak_ptr<Slot> landing = slot;
    engine::Ref<engine::SceneObject> object(&itemObj);
    FlyToLocalPosition(itemObj, slot->initialLocalPos, slot->initialLocalRotation, 0.4f, 1.0f, [landing, object] {
        auto slot = landing.lock();
        engine::SceneObject* o = object.Get();
        if (!slot || !o) return;
        o->GetTransform().SetLocalPosition(slot->initialLocalPos);
        o->GetTransform().SetLocalRotation(slot->initialLocalRotation);
        if (Item* item = slot->item.Get()) {
            item->GetTransform().SetLocalScale(engine::Vec3::One());
            slot->isStill = false;
        }
    });
}

void StorageItemMoveHandle::FlyToTransform(engine::SceneObject& object, engine::Transform& target, engine::Vec3 offset,
                                           float time, float height, std::function<void()> onLand) {
    FlightPlan plan;
    plan.space = FlightSpace::Target;
    plan.target.Reset(&target.Owner());
    plan.end = offset;
    plan.time = time;
    plan.height = height;
    plan.onLand = std::move(onLand);
    FlightOf(object).Begin(std::move(plan));
}

void StorageItemMoveHandle::FlyToPosition(engine::SceneObject& object, engine::Vec3 position, engine::Quat rotation,
                                          float time, float height, std::function<void()> onLand) {
    FlightPlan plan;
    plan.space = FlightSpace::World;
    plan.end = position;
    plan.endRotation = rotation;
    plan.time = time;
    plan.height = height;
    plan.onLand = std::move(onLand);
    FlightOf(object).Begin(std::move(plan));
}

void StorageItemMoveHandle::FlyToLocalPosition(engine::SceneObject& object, engine::Vec3 localPosition,
                                               engine::Quat localRotation, float time, float height,
                                               std::function<void()> onLand) {
    FlightPlan plan;
    plan.space = FlightSpace::Local;
    plan.end = localPosition;
    plan.endRotation = localRotation;
    plan.time = time;
    plan.height = height;
    plan.onLand = std::move(onLand);
    FlightOf(object).Begin(std::move(plan));
}

engine::Vec3 StorageItemMoveHandle::Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t) {
    engine::Vec3 p = start + (end - start) * std::clamp(t, 0.f, 1.f);
    p.y += 4 * height * t * (1 - t);
    return p;
}

bool StorageItemMoveHandle::IsFlying(const engine::SceneObject& object) {
    for (ItemFlight* flight : object.GetComponents<ItemFlight>())
        if (!flight->IsDestroying() && flight->Flying()) return true;
    return false;
}
