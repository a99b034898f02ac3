#pragma once
// The physics service of an application: the live colliders and bodies, trigger detection and queries.
//
// Installing: the world is an application service, created on first use by
// `app.GetOrAddService<PhysicsWorld>()` (a collider or body becoming live does this). Its constructor adds
// a FramePhase::FixedStep hook to the current application, so each fixed step, after every FixedUpdate,
// it moves the bodies and then detects triggers. With the time scale at 0 no fixed step runs and no
// trigger message is sent.
//
// Bodies and solids: a body moved by its velocity or MovePosition stops at the static solids (live
// colliders that are no trigger, on objects with no body on them or above them) and slides along them:
// its solid colliders (those on its own object) are pushed out of what they sink into, and the part of
// its way and velocity into the surface is dropped. A body and a solid meet only when each one's filter
// accepts the other's object (tag, name, layers). Contacts whose normal is closer to vertical than 45
// degrees (a floor under a walker) never stop it. The way is taken in steps shorter than half the
// body's thinnest volume, so nothing is passed through at walking speeds. A non-kinematic body left
// inside a solid (put there by its transform, or a solid that came up around it) is pushed out at the
// next step even when still; a kinematic one only when it next moves by MovePosition.
//
// Trigger messages go to every live component of both objects, for each pair of live colliders on
// different objects whose volumes overlap (touching counts), at least one of them a trigger, each
// accepted by the other's filter:
//   OnTriggerEnter on the first fixed step the pair overlaps; OnTriggerStay on every later fixed step it
//   still overlaps; OnTriggerExit on the first fixed step it no longer does.
// Within a step, exits are sent first, then enters and stays. A collider that stops being live sends
// OnTriggerExit for its pairs at once: to the other objects always, and to its own object only when that
// object is still active (the collider alone was disabled). Colliders added during a step join at the next.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Application;
class Collider;
class Rigidbody;
namespace detail {
struct Shape;
}

class PhysicsWorld {
public:
    static constexpr uint32_t kAllLayers = ~0u;

    // Installs on the current application.
    PhysicsWorld();
    explicit PhysicsWorld(Application& app);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current application's world, created when missing.
    static PhysicsWorld& Current();

    // One fixed step: bodies move, then triggers. The hook calls it; tests may too.
    void Step(float dt);

    // [SECTION] queries: use the transforms as they stand, never a cached step
    // The nearest hit along `direction` (normalised here) within `maxDistance`.
    std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    // Colliders overlapping the box, in the order they joined the world.
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat::Identity(),
                                      uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    // The capsule around the segment from `pointA` to `pointB`.
    std::vector<Collider*> OverlapCapsule(Vec3 pointA, Vec3 pointB, float radius, uint32_t layerMask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Collide) const;

    size_t ColliderCount() const { return colliderCount_; }
    // Pairs currently in contact (entered and not yet exited).
    size_t ContactCount() const { return pairs_.size(); }

    // [SECTION] used by colliders and bodies
    void Add(Collider& c);
    void Remove(Collider& c);
    void Forget(Collider& c);
    void Add(Rigidbody& b);
    void Remove(Rigidbody& b);

private:
    // The live colliders the query shape overlaps, in join order.
    std::vector<Collider*> OverlapQuery(const detail::Shape& query, uint32_t layerMask, QueryTriggers triggers) const;

    struct Contact {
        Ref<Collider> a, b;
        uint64_t serial = 0;
        uint64_t seenStep = 0;
    };
    // Buffers reused by every step, so detection allocates nothing once warm.
    struct Scratch;
    // The collider's shape and bounds in this step, rebuilt only when its pose or settings changed.
    void RefreshShape(size_t slot);
    static uint64_t PairKey(const Collider& a, const Collider& b);
    bool Accepts(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const;
    void DetectTriggers();
    void RefreshSolids();
    void MoveBody(Rigidbody& body, float dt);
    // The triggers and, by the tag they ask for, the colliders they may pair with.
    void BuildCandidateLists();
    void Compact();

    Application* app_ = nullptr;
    int hookId_ = 0;
    std::vector<Collider*> colliders_;  // join order, with holes until the next step
    size_t colliderCount_ = 0;
    std::vector<Rigidbody*> bodies_;
    uint64_t bodyEdits_ = 0;  // counts joins and leaves of bodies
    std::map<uint64_t, Contact> pairs_;
    uint64_t stepIndex_ = 0;
    uint64_t nextSerial_ = 1;
    std::unique_ptr<Scratch> scratch_;
};

}  // namespace engine
