#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Shape.h"

namespace engine {

namespace {

enum class TriggerHook { Enter, Stay, Exit };

const char* HookName(TriggerHook hook) {
    switch (hook) {
        case TriggerHook::Enter: return "OnTriggerEnter";
        case TriggerHook::Stay: return "OnTriggerStay";
        case TriggerHook::Exit: return "OnTriggerExit";
    }
    return "";
}

// Sends to every live component of `self`'s object; hooks may add or remove components meanwhile.
void Send(TriggerHook hook, Collider& self, Collider& other) {
    SceneObject& owner = self.Owner();
    // Most objects have a handful of components: keep their handles on the stack.
    constexpr size_t kInline = 8;
    const size_t count = owner.ComponentCount();
    Ref<Component> inlineRefs[kInline];
    std::vector<Ref<Component>> heapRefs;
    Ref<Component>* components = inlineRefs;
    if (count > kInline) {
        heapRefs.resize(count);
        components = heapRefs.data();
    }
    for (size_t i = 0; i < count; ++i) components[i].Reset(&owner.ComponentAt(i));
    Ref<Collider> otherRef(&other);
    for (size_t i = 0; i < count; ++i) {
        Component* c = components[i].Get();
        if (!c || !c->IsActiveAndEnabled() || !otherRef) continue;
        try {
            switch (hook) {
                case TriggerHook::Enter: c->OnTriggerEnter(other); break;
                case TriggerHook::Stay: c->OnTriggerStay(other); break;
                case TriggerHook::Exit: c->OnTriggerExit(other); break;
            }
        } catch (const std::exception& e) {
            Log::Error(c->Name() + "." + HookName(hook) + ": " + e.what());
        }
    }
}

void SendBoth(TriggerHook hook, const Ref<Collider>& a, const Ref<Collider>& b) {
    if (a && b) Send(hook, *a, *b);
    if (a && b) Send(hook, *b, *a);
}

bool StillActive(const SceneObject& o) {
    if (!o.ActiveInHierarchy()) return false;
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (p->IsDestroying()) return false;
    return true;
}

}  // namespace

struct PhysicsWorld::Scratch {
    struct Entry {
        Collider* collider;
        detail::Shape shape;
        Bounds bounds;
    };
    struct Found {
        uint64_t key;
        Collider* a;
        Collider* b;
    };
    // Filled and read before any message is sent, so a hook that steps the world again is harmless.
    std::vector<const std::string*> triggerTags;
    std::vector<Entry> entries;
    std::vector<Found> found;
    std::vector<size_t> active;
};

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Application::Current()) {}

PhysicsWorld::PhysicsWorld(Application& app) : app_(&app), scratch_(std::make_unique<Scratch>()) {
    hookId_ = app.AddFrameHook(FramePhase::FixedStep, [this] { Step(app_->GetTime().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
    app_->RemoveFrameHook(hookId_);
    for (Collider* c : colliders_)
        if (c) {
            c->world_ = nullptr;
            c->worldSlot_ = -1;
        }
    for (Rigidbody* b : bodies_) b->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() { return Application::Current().GetOrAddService<PhysicsWorld>(); }

// [SECTION] membership

void PhysicsWorld::Add(Collider& c) {
    if (c.world_ == this) return;
    if (c.world_) c.world_->Forget(c);
    c.world_ = this;
    c.worldSlot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    ++colliderCount_;
}

void PhysicsWorld::Forget(Collider& c) {
    if (c.world_ != this) return;
    colliders_[c.worldSlot_] = nullptr;
    c.world_ = nullptr;
    c.worldSlot_ = -1;
    --colliderCount_;
    std::erase_if(pairs_, [&c](const auto& kv) { return kv.second.a == &c || kv.second.b == &c; });
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.world_ != this) return;
    std::vector<Contact> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            ended.push_back(it->second);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    Forget(c);
    bool ownSideHears = StillActive(c.Owner());
    Ref<Collider> self(&c);
    for (auto& contact : ended) {
        Ref<Collider> other = contact.a == &c ? contact.b : contact.a;
        if (other && self) Send(TriggerHook::Exit, *other, c);
        if (ownSideHears && other && self) Send(TriggerHook::Exit, c, *other);
    }
}

void PhysicsWorld::Add(Rigidbody& b) {
    if (b.world_ == this) return;
    b.world_ = this;
    bodies_.push_back(&b);
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.world_ != this) return;
    b.world_ = nullptr;
    std::erase(bodies_, &b);
}

// [SECTION] the fixed step

void PhysicsWorld::Step(float dt) {
    std::vector<Rigidbody*> bodies = bodies_;
    for (Rigidbody* b : bodies)
        if (b->world_ == this) b->Integrate(dt);
    DetectTriggers();
}

void PhysicsWorld::Compact() {
    if (colliderCount_ == colliders_.size()) return;
    std::erase(colliders_, nullptr);
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->worldSlot_ = static_cast<int>(i);
}

uint64_t PhysicsWorld::PairKey(const Collider& a, const Collider& b) {
    auto lo = static_cast<uint32_t>(std::min(a.InstanceId(), b.InstanceId()));
    auto hi = static_cast<uint32_t>(std::max(a.InstanceId(), b.InstanceId()));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

void PhysicsWorld::DetectTriggers() {
    Compact();
    ++stepIndex_;

    // A pair needs a trigger on one side, so a solid collider that no trigger's filter accepts can
    // never pair: leave it out before building its shape. Only tag filters are used for this.
    bool anyTriggerUntagged = false;
    std::vector<const std::string*>& triggerTags = scratch_->triggerTags;
    triggerTags.clear();
    for (const Collider* c : colliders_) {
        if (!c->IsTrigger()) continue;
        const std::string& tag = c->Filter().tag;
        if (tag.empty()) {
            anyTriggerUntagged = true;
            break;
        }
        if (std::none_of(triggerTags.begin(), triggerTags.end(), [&](const std::string* t) { return *t == tag; }))
            triggerTags.push_back(&tag);
    }
    auto canPair = [&](const Collider& c) {
        if (c.IsTrigger() || anyTriggerUntagged) return true;
        const std::string& tag = c.Owner().Tag();
        return std::any_of(triggerTags.begin(), triggerTags.end(), [&](const std::string* t) { return *t == tag; });
    };

    using Entry = Scratch::Entry;
    using Found = Scratch::Found;
    std::vector<Entry>& entries = scratch_->entries;
    entries.clear();
    for (Collider* c : colliders_) {
        if (!canPair(*c)) continue;
        Entry e{c, {}, {}};
        c->BuildShape(e.shape);
        e.bounds = detail::ShapeBounds(e.shape);
        entries.push_back(e);
    }
    // Sort and sweep along x: only boxes whose x ranges meet are tested further.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& l, const Entry& r) { return l.bounds.Min().x < r.bounds.Min().x; });
    std::vector<Found>& found = scratch_->found;
    std::vector<size_t>& active = scratch_->active;
    found.clear();
    active.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        float minX = e.bounds.Min().x;
        std::erase_if(active, [&](size_t j) { return entries[j].bounds.Max().x < minX; });
        for (size_t j : active) {
            const Entry& o = entries[j];
            if (!e.collider->IsTrigger() && !o.collider->IsTrigger()) continue;
            if (&e.collider->Owner() == &o.collider->Owner()) continue;
            if (!e.bounds.Intersects(o.bounds)) continue;
            if (!e.collider->Filter().Accepts(o.collider->Owner()) ||
                !o.collider->Filter().Accepts(e.collider->Owner()))
                continue;
            if (!detail::ShapesOverlap(e.shape, o.shape)) continue;
            Collider* a = e.collider->InstanceId() < o.collider->InstanceId() ? e.collider : o.collider;
            Collider* b = a == e.collider ? o.collider : e.collider;
            found.push_back({PairKey(*a, *b), a, b});
        }
        active.push_back(i);
    }
    // Creation order, not position, decides the order of the messages.
    std::sort(found.begin(), found.end(), [](const Found& l, const Found& r) { return l.key < r.key; });

    struct Event {
        TriggerHook hook;
        uint64_t key;
        uint64_t serial;
        Ref<Collider> a, b;
    };
    std::vector<Event> events;
    for (const Found& f : found) {
        auto it = pairs_.find(f.key);
        if (it == pairs_.end()) {
            Contact contact{Ref<Collider>(f.a), Ref<Collider>(f.b), nextSerial_++, stepIndex_};
            pairs_.emplace(f.key, contact);
            events.push_back({TriggerHook::Enter, f.key, contact.serial, contact.a, contact.b});
        } else {
            it->second.seenStep = stepIndex_;
            events.push_back({TriggerHook::Stay, f.key, it->second.serial, it->second.a, it->second.b});
        }
    }
    std::vector<Event> exits;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seenStep != stepIndex_) {
            exits.push_back({TriggerHook::Exit, it->first, it->second.serial, it->second.a, it->second.b});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }

    for (const Event& e : exits) SendBoth(e.hook, e.a, e.b);
    for (const Event& e : events) {
        // An earlier message may have ended this contact (a collider disabled, an object deactivated).
        auto it = pairs_.find(e.key);
        if (it == pairs_.end() || it->second.serial != e.serial) continue;
        if (e.a) Send(e.hook, *e.a, *e.b);
        it = pairs_.find(e.key);
        if (it == pairs_.end() || it->second.serial != e.serial) continue;
        if (e.b) Send(e.hook, *e.b, *e.a);
    }
}

// [SECTION] queries

bool PhysicsWorld::Accepts(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const {
    if (triggers == QueryTriggers::Ignore && c.IsTrigger()) return false;
    int layer = c.Owner().Layer();
    return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    Vec3 dir = direction.Normalized();
    if (dir.SqrLength() == 0 || !(maxDistance >= 0)) return hits;
    for (Collider* c : colliders_) {
        if (!c || !Accepts(*c, layerMask, triggers)) continue;
        detail::Shape shape;
        c->BuildShape(shape);
        detail::ShapeRayHit h;
        if (!detail::RaycastShape(shape, origin, dir, maxDistance, h)) continue;
        hits.push_back({c, origin + dir * h.distance, h.normal, h.distance, h.textureCoord});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& l, const RaycastHit& r) { return l.distance < r.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                uint32_t layerMask, QueryTriggers triggers) const {
    detail::Shape query;
    query.kind = detail::ShapeKind::Box;
    query.center = center;
    query.rotation = rotation.Normalized();
    query.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    Bounds bounds = detail::ShapeBounds(query);
    std::vector<Collider*> out;
    for (Collider* c : colliders_) {
        if (!c || !Accepts(*c, layerMask, triggers)) continue;
        detail::Shape shape;
        c->BuildShape(shape);
        if (bounds.Intersects(detail::ShapeBounds(shape)) && detail::ShapesOverlap(query, shape)) out.push_back(c);
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) const {
    detail::Shape query;
    query.kind = detail::ShapeKind::Sphere;
    query.center = center;
    query.radius = std::fabs(radius);
    std::vector<Collider*> out;
    for (Collider* c : colliders_) {
        if (!c || !Accepts(*c, layerMask, triggers)) continue;
        detail::Shape shape;
        c->BuildShape(shape);
        if (detail::ShapesOverlap(query, shape)) out.push_back(c);
    }
    return out;
}

}  // namespace engine
