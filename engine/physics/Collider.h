#pragma once
// The base of the collision volumes. A collider takes part in trigger detection and queries while it is
// enabled on an object active in the hierarchy: it joins the application's PhysicsWorld when it becomes
// live and leaves it (with exits for the pairs it was in) when it stops being live.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct Shape;
}

// Which other objects a collider pairs with. Empty texts accept any tag or name.
struct TriggerFilter {
    std::string tag;
    std::string name;
    uint32_t layerMask = ~0u;

    bool Accepts(const SceneObject& other) const;
};

class Collider : public Component {
public:
    ~Collider() override;

    void OnEnable() final;
    void OnDisable() final;

    // Offset of the volume from the object's origin, in the object's local space.
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) {
        center_ = center;
        ShapeEdited();
    }
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) {
        isTrigger_ = trigger;
        ++pairingEdits_;
    }
    const TriggerFilter& Filter() const { return filter_; }
    // Pairs form only when each collider's filter accepts the other's object.
    void SetFilter(TriggerFilter filter) {
        filter_ = std::move(filter);
        ++pairingEdits_;
    }
    // Counts changes of any collider's trigger flag or filter: what decides who may pair.
    static uint64_t PairingEdits() { return pairingEdits_; }

    // The world-space box around the volume as it stands now.
    Bounds WorldBounds() const;
    // Part of the world (live) right now.
    bool InWorld() const { return world_ != nullptr; }

    // Builds the world-space volume from the transform's world values and the collider's own
    // settings; every setter of those settings calls ShapeEdited, so a built shape can be reused.
    virtual void BuildShape(detail::Shape& out) const = 0;

protected:
    void ShapeEdited() { ++shapeEdits_; }

private:
    friend class PhysicsWorld;
    inline static uint64_t pairingEdits_ = 0;
    uint32_t shapeEdits_ = 0;
    Vec3 center_{};
    bool isTrigger_ = false;
    TriggerFilter filter_;
    PhysicsWorld* world_ = nullptr;
    int worldSlot_ = -1;
};

}  // namespace engine
