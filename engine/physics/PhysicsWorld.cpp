#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <new>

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
// Components known to lack the hook are left out: their default does nothing.
void Send(TriggerHook hook, Collider& self, Collider& other) {
    SceneObject& owner = self.Owner();
    const int bit = static_cast<int>(hook);
    const size_t count = owner.ComponentCount();
    size_t listening = 0;
    for (size_t i = 0; i < count; ++i) listening += owner.ComponentAt(i).MayHaveTriggerHook(bit) ? 1 : 0;
    if (listening == 0) return;
    // Most objects have a handful of components: keep the listeners' handles on the stack, made only
    // for those.
    constexpr size_t kInline = 8;
    alignas(Ref<Component>) unsigned char inlineRefs[kInline * sizeof(Ref<Component>)];
    std::vector<Ref<Component>> heapRefs;
    struct Handles {
        Ref<Component>* at;
        size_t made = 0;
        bool onStack;
        ~Handles() {
            if (onStack)
                for (size_t i = 0; i < made; ++i) at[i].~Ref<Component>();
        }
    } handles{reinterpret_cast<Ref<Component>*>(inlineRefs), 0, listening <= kInline};
    if (!handles.onStack) {
        heapRefs.resize(listening);
        handles.at = heapRefs.data();
    }
    Ref<Component>* components = handles.at;
    size_t& n = handles.made;
    for (size_t i = 0; i < count; ++i)
        if (Component& c = owner.ComponentAt(i); c.MayHaveTriggerHook(bit)) {
            if (handles.onStack)
                new (&components[n++]) Ref<Component>(&c);
            else
                components[n++].Reset(&c);
        }
    Ref<Collider> otherRef(&other);
    for (size_t i = 0; i < n; ++i) {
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
    // A collider's shape as last built, with what it was built from: reused while the transform's
    // world version and the collider's settings are unchanged, so an unmoved volume costs a compare.
    struct Cached {
        detail::Shape shape;
        Bounds bounds;
        Vec3 lo, hi;  // bounds.Min() and Max(), as Bounds::Intersects works them out
        const Transform* transform = nullptr;  // the collider's, kept to skip the call that finds it
        uint64_t worldVersion = 0;  // 0 until built: a transform's version is 1 from its first read
        uint64_t build = 0;  // which build this is (counted over the world), 0 before the first
        uint32_t edits = 0;
        void Rebuild(const Collider& c, uint64_t version, uint32_t edits, uint64_t& builds);
    };
    struct Entry {
        float minX;
        uint32_t slot;
    };
    struct Found {
        uint64_t key;
        Collider* a;
        Collider* b;
    };
    // An enter or stay: the contact is read from the map when the message goes out.
    struct Event {
        TriggerHook hook;
        uint64_t key;
        uint64_t serial;
        Contact* contact;  // valid while the map is as it was when the events were listed
    };
    struct Exit {
        Ref<Collider> a, b;
    };
    struct Trigger {
        uint32_t slot;
        uint32_t tag;   // index in triggerTags of the tag its filter asks for
        uint32_t memo;  // index in memos of its first pair
        uint32_t asked;  // its place in asking and spans
    };
    // A trigger's extent along x, beside the memos of its pairs.
    struct Span {
        float lo, hi;
        uint32_t memo;
    };
    // A trigger and a collider of the tag it asks for: whether their bounds meet and their shapes
    // overlap, as last found, and the builds of the two shapes it was found for.
    struct Memo {
        uint64_t triggerBuild = 0, otherBuild = 0;
        uint32_t trigger = 0, other = 0;  // slots
        int hit = -1;                     // index in hits while they overlap
    };
    // What a collider is in the lists: a trigger (index in triggers) and/or the carrier of a tag
    // some trigger asks for (index in triggerTags, and its place in that tag's list).
    struct Role {
        int trigger = -1;
        int tag = -1;
        uint32_t place = 0;
    };
    std::vector<Cached> shapes;  // by collider slot, beside colliders_
    uint64_t builds = 0;
    // Filled and read before any message is sent, so a hook that steps the world again is harmless.
    std::vector<const std::string*> triggerTags;
    std::vector<Trigger> triggers;
    std::vector<std::vector<uint32_t>> tagged;  // by trigger tag: slots of colliders whose object carries it
    std::vector<uint32_t> refreshed;            // slots whose shapes the tagged test reads
    std::vector<Memo> memos;                    // by trigger, beside its tag's list
    std::vector<std::vector<uint32_t>> asking;  // by trigger tag: the triggers asking for it
    std::vector<std::vector<Span>> spans;       // beside asking, kept with the shapes
    std::vector<Role> roles;                    // by slot
    std::vector<uint32_t> hits;                 // memos whose shapes overlap, in no order
    std::vector<uint32_t> moved;                // slots whose shapes were rebuilt this step
    bool memosPending = false;                  // none of the memos is known yet

    // Tests a pair again unless neither shape was rebuilt since, keeping hits up to date. Inlined: a
    // walking player's shape is tested against every trigger asking for its tag, each step.
    [[gnu::always_inline]] void Retest(uint32_t index) {
        Memo& m = memos[index];
        const Cached& ts = shapes[m.trigger];
        const Cached& os = shapes[m.other];
        if (m.triggerBuild == ts.build && m.otherBuild == os.build) return;
        m.triggerBuild = ts.build;
        m.otherBuild = os.build;
        const bool overlap = m.trigger != m.other && Touch(ts, os);
        if (overlap == (m.hit >= 0)) return;
        if (overlap) {
            m.hit = static_cast<int>(hits.size());
            hits.push_back(index);
        } else {
            const uint32_t last = hits.back();
            hits[m.hit] = last;
            memos[last].hit = m.hit;
            hits.pop_back();
            m.hit = -1;
        }
    }
    // Whether the two shapes' bounds meet and the shapes overlap: what the pair test reads of them.
    static bool Touch(const Cached& i, const Cached& j) {
        if (!(i.lo.x <= j.hi.x && j.lo.x <= i.hi.x && i.lo.y <= j.hi.y && j.lo.y <= i.hi.y && i.lo.z <= j.hi.z &&
              j.lo.z <= i.hi.z))
            return false;
        // The shape further along x goes first, as the sweep takes them.
        const bool iFirst = j.lo.x <= i.lo.x;
        return detail::ShapesOverlap(iFirst ? i.shape : j.shape, iFirst ? j.shape : i.shape);
    }
    bool anyTriggerUntagged = false;
    // What the lists above were built from: the membership count below, the objects' tag edits and
    // the colliders' pairing edits.
    bool listsBuilt = false;
    uint64_t listsMembers = 0, listsTags = 0, listsPairing = 0;
    uint64_t members = 0;  // counts joins and leaves
    uint64_t pairEdits = 0;  // counts insertions into and removals from the contact map
    std::vector<Entry> entries;
    std::vector<Found> found;
    std::vector<uint32_t> active;
    // Read while messages are sent: only the outermost step uses these.
    std::vector<Event> events;
    std::vector<Exit> exits;
    int sending = 0;
    std::vector<Rigidbody*> bodies;  // the bodies of the step under way
    bool integrating = false;

    // The static solids: live colliders that are no trigger and belong to no body (none on their
    // object or above it). Kept until a collider or a body joins or leaves; each shape is rebuilt
    // when its transform or settings change.
    struct Solid {
        Collider* collider = nullptr;
        const Transform* transform = nullptr;
        detail::Shape shape;
        Bounds bounds;
        uint64_t worldVersion = 0;
        uint32_t edits = 0;
    };
    std::vector<Solid> solids;
    bool solidsBuilt = false;
    uint64_t solidsMembers = 0, solidsBodies = 0;
    // The moving body's own solid shapes and the solids near its way, reused by every body.
    struct BodyShape {
        const Collider* collider;
        detail::Shape shape;
    };
    std::vector<BodyShape> bodyShapes;
    std::vector<uint32_t> near;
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
    scratch_->shapes.emplace_back().transform = &c.GetTransform();
    ++scratch_->members;
    ++colliderCount_;
}

void PhysicsWorld::Forget(Collider& c) {
    if (c.world_ != this) return;
    colliders_[c.worldSlot_] = nullptr;
    c.world_ = nullptr;
    c.worldSlot_ = -1;
    ++scratch_->members;
    --colliderCount_;
    if (std::erase_if(pairs_, [&c](const auto& kv) { return kv.second.a == &c || kv.second.b == &c; }) > 0)
        ++scratch_->pairEdits;
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.world_ != this) return;
    std::vector<Contact> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            ended.push_back(it->second);
            it = pairs_.erase(it);
            ++scratch_->pairEdits;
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
    ++bodyEdits_;
}

void PhysicsWorld::Remove(Rigidbody& b) {
    if (b.world_ != this) return;
    b.world_ = nullptr;
    std::erase(bodies_, &b);
    ++bodyEdits_;
}

// [SECTION] the fixed step

void PhysicsWorld::Step(float dt) {
    // Walked over a copy, as a body's move may add or remove bodies; the copy's buffer is kept
    // between steps (a step inside a step uses one of its own).
    std::vector<Rigidbody*> nested;
    std::vector<Rigidbody*>& bodies = scratch_->integrating ? nested : scratch_->bodies;
    bodies.assign(bodies_.begin(), bodies_.end());
    {
        struct Leave {
            bool& flag;
            bool was;
            ~Leave() { flag = was; }
        } leave{scratch_->integrating, scratch_->integrating};
        scratch_->integrating = true;
        if (!bodies.empty()) RefreshSolids();
        // A kinematic body with no target is left alone; a body at rest is written back only when a
        // solid pushes it (under a parent the round trip through the parent's inverse could move it by
        // a rounding step each time).
        for (Rigidbody* b : bodies)
            if (b->world_ == this && (b->hasTarget_ || !b->kinematic_)) MoveBody(*b, dt);
    }
    DetectTriggers();
}

// [SECTION] bodies against the static solids

namespace {

// Contacts closer to vertical than this (floors under a walker, a ceiling) do not stop it: the bodies
// walk, and a floor they stand on or a path corner a little below its top must not hold them.
constexpr float kMinSideways = 0.7071f;
// Sinking this deep or less is touching.
constexpr float kSlop = 1e-4f;
constexpr int kResolvePasses = 4;
constexpr int kMaxSubsteps = 64;

bool BelongsToABody(const SceneObject& o, const PhysicsWorld& world) {
    for (const SceneObject* p = &o; p; p = p->Parent())
        for (Rigidbody* b : p->GetComponents<Rigidbody>())
            if (b->InWorld(world)) return true;
    return false;
}

void Translate(detail::Shape& s, Vec3 by) {
    s.center += by;
    s.segmentA += by;
    s.segmentB += by;
}

// The smallest distance across the shape: a step shorter than half of it cannot carry it past a solid.
float Thickness(const detail::Shape& s) {
    if (s.kind != detail::ShapeKind::Box) return 2 * s.radius;
    return 2 * std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
}

}  // namespace

void PhysicsWorld::RefreshSolids() {
    Scratch& sc = *scratch_;
    if (!sc.solidsBuilt || sc.solidsMembers != sc.members || sc.solidsBodies != bodyEdits_) {
        sc.solidsBuilt = true;
        sc.solidsMembers = sc.members;
        sc.solidsBodies = bodyEdits_;
        sc.solids.clear();
        for (Collider* c : colliders_)
            if (c && !c->IsTrigger() && !BelongsToABody(c->Owner(), *this))
                sc.solids.push_back({c, &c->GetTransform(), {}, {}, 0, 0});
    }
    for (Scratch::Solid& solid : sc.solids) {
        const Collider& c = *solid.collider;
        const uint64_t version = solid.transform->WorldVersion();
        if (solid.worldVersion == version && solid.edits == c.shapeEdits_) continue;
        c.BuildShape(solid.shape);
        solid.bounds = detail::ShapeBounds(solid.shape);
        solid.worldVersion = version;
        solid.edits = c.shapeEdits_;
    }
}

void PhysicsWorld::MoveBody(Rigidbody& body, float dt) {
    Transform& t = body.GetTransform();
    const Vec3 start = t.Position();
    Vec3 velocity = body.velocity_;
    const bool byTarget = body.hasTarget_;
    body.hasTarget_ = false;
    // A still body is only let out of a solid it was put in (or that came up around it).
    const Vec3 way = byTarget ? body.target_ - start : velocity * dt;
    if (way == Vec3{} && body.kinematic_) return;

    // The body's own solid volumes, on its object.
    Scratch& sc = *scratch_;
    sc.bodyShapes.clear();
    float thickness = std::numeric_limits<float>::infinity();
    for (Collider* c : body.Owner().GetComponents<Collider>())
        if (c->world_ == this && !c->IsTrigger()) {
            Scratch::BodyShape& s = sc.bodyShapes.emplace_back();
            s.collider = c;
            c->BuildShape(s.shape);
            thickness = std::min(thickness, Thickness(s.shape));
        }

    // The solids the body may meet on its way, found from the box around where it starts and ends.
    sc.near.clear();
    if (!sc.bodyShapes.empty()) {
        for (uint32_t i = 0; i < sc.solids.size(); ++i) {
            const Collider& solid = *sc.solids[i].collider;
            const Bounds& sb = sc.solids[i].bounds;
            for (const Scratch::BodyShape& s : sc.bodyShapes) {
                if (!s.collider->Filter().Accepts(solid.Owner()) || !solid.Filter().Accepts(body.Owner())) continue;
                Bounds swept = detail::ShapeBounds(s.shape);
                swept.Encapsulate(swept.Min() + way);
                swept.Encapsulate(swept.Max() + way);
                if (swept.Intersects(sb)) {
                    sc.near.push_back(i);
                    break;
                }
            }
        }
    }
    if (sc.near.empty()) {
        if (way != Vec3{}) t.SetPosition(start + way);
        return;
    }

    // The deepest sideways contact of the body moved by `offset`, if any.
    auto deepest = [&](Vec3 offset, Vec3& push) {
        float most = kSlop;
        bool found = false;
        for (const Scratch::BodyShape& s : sc.bodyShapes) {
            detail::Shape moved = s.shape;
            Translate(moved, offset);
            for (uint32_t i : sc.near) {
                Vec3 normal;
                float depth = 0;
                if (!detail::ShapePenetration(moved, sc.solids[i].shape, normal, depth, true)) continue;
                const float sideways = std::sqrt(normal.x * normal.x + normal.z * normal.z);
                if (sideways < kMinSideways) continue;
                // Out along the ground, far enough that the contact's own depth is undone.
                const float distance = depth / sideways;
                if (distance <= most) continue;
                most = distance;
                push = Vec3{normal.x, 0, normal.z} / sideways * distance;
                found = true;
            }
        }
        return found;
    };
    auto slide = [](Vec3& v, Vec3 along) {
        const float into = Vec3::Dot(v, along);
        if (into < 0) v -= along * into;
    };

    // Short steps, so no solid is passed over between two looks; each step is pushed out of what it
    // sinks into and what is left of the way slides along the surface.
    const float stride = std::max(thickness, 0.02f) * 0.5f;
    const int steps = std::clamp(static_cast<int>(std::ceil(way.Length() / stride)), 1, kMaxSubsteps);
    Vec3 step = way / static_cast<float>(steps);
    Vec3 offset{};
    for (int i = 0; i < steps; ++i) {
        const Vec3 before = offset;
        offset += step;
        bool clear = false;
        for (int pass = 0; pass < kResolvePasses; ++pass) {
            Vec3 push;
            if (!deepest(offset, push)) {
                clear = true;
                break;
            }
            offset += push;
            const Vec3 along = push.Normalized();
            slide(step, along);
            slide(velocity, along);
        }
        // Wedged between solids: stay where the last step ended.
        if (!clear) {
            Vec3 push;
            if (deepest(offset, push)) {
                offset = before;
                velocity = {};
                break;
            }
        }
    }
    if (!byTarget && !body.kinematic_) body.velocity_ = velocity;
    if (offset != Vec3{}) t.SetPosition(start + offset);
}

void PhysicsWorld::Compact() {
    if (colliderCount_ == colliders_.size()) return;
    std::vector<Scratch::Cached>& shapes = scratch_->shapes;
    size_t kept = 0;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (!colliders_[i]) continue;
        colliders_[kept] = colliders_[i];
        shapes[kept] = shapes[i];
        colliders_[kept]->worldSlot_ = static_cast<int>(kept);
        ++kept;
    }
    colliders_.resize(kept);
    shapes.resize(kept);
}

// Out of line, so the check for an unchanged shape stays small where it is inlined.
[[gnu::noinline]] void PhysicsWorld::Scratch::Cached::Rebuild(const Collider& c, uint64_t version, uint32_t edits,
                                                              uint64_t& builds) {
    c.BuildShape(shape);
    bounds = detail::ShapeBounds(shape);
    lo = bounds.Min();
    hi = bounds.Max();
    worldVersion = version;
    this->edits = edits;
    build = ++builds;
}

void PhysicsWorld::RefreshShape(size_t slot) {
    Scratch::Cached& cached = scratch_->shapes[slot];
    const Collider& c = *colliders_[slot];
    const uint64_t version = cached.transform->WorldVersion();
    if (cached.worldVersion != version || cached.edits != c.shapeEdits_)
        cached.Rebuild(c, version, c.shapeEdits_, scratch_->builds);
}

uint64_t PhysicsWorld::PairKey(const Collider& a, const Collider& b) {
    auto lo = static_cast<uint32_t>(std::min(a.InstanceId(), b.InstanceId()));
    auto hi = static_cast<uint32_t>(std::max(a.InstanceId(), b.InstanceId()));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

void PhysicsWorld::BuildCandidateLists() {
    Scratch& sc = *scratch_;
    sc.anyTriggerUntagged = false;
    sc.triggerTags.clear();
    sc.triggers.clear();
    sc.refreshed.clear();
    sc.memos.clear();
    sc.hits.clear();
    sc.memosPending = false;
    for (auto& list : sc.tagged) list.clear();
    for (auto& list : sc.asking) list.clear();
    for (auto& list : sc.spans) list.clear();
    sc.listsBuilt = true;
    sc.listsMembers = sc.members;
    sc.listsTags = SceneObject::TagEdits();
    sc.listsPairing = Collider::PairingEdits();
    for (size_t slot = 0; slot < colliders_.size(); ++slot) {
        const Collider* c = colliders_[slot];
        if (!c->IsTrigger()) continue;
        const std::string& tag = c->Filter().tag;
        if (tag.empty()) {
            sc.anyTriggerUntagged = true;
            return;
        }
        auto known = std::find_if(sc.triggerTags.begin(), sc.triggerTags.end(),
                                  [&](const std::string* t) { return *t == tag; });
        if (known == sc.triggerTags.end()) known = sc.triggerTags.insert(known, &tag);
        sc.triggers.push_back(
            {static_cast<uint32_t>(slot), static_cast<uint32_t>(known - sc.triggerTags.begin()), 0, 0});
    }
    if (sc.tagged.size() < sc.triggerTags.size()) sc.tagged.resize(sc.triggerTags.size());
    for (size_t slot = 0; slot < colliders_.size(); ++slot) {
        const Collider& c = *colliders_[slot];
        // The index in triggerTags of the tag the object carries, -1 when no trigger asks for it.
        int k = -1;
        for (size_t t = 0; t < sc.triggerTags.size() && k < 0; ++t)
            if (*sc.triggerTags[t] == c.Owner().Tag()) k = static_cast<int>(t);
        if (k < 0 && !c.IsTrigger()) continue;
        sc.refreshed.push_back(static_cast<uint32_t>(slot));
        if (k >= 0) sc.tagged[k].push_back(static_cast<uint32_t>(slot));
    }
    // Each trigger's pairs remember their last outcome; none is known yet.
    if (sc.asking.size() < sc.triggerTags.size()) sc.asking.resize(sc.triggerTags.size());
    if (sc.spans.size() < sc.triggerTags.size()) sc.spans.resize(sc.triggerTags.size());
    sc.roles.assign(colliders_.size(), Scratch::Role{});
    for (size_t k = 0; k < sc.triggerTags.size(); ++k)
        for (size_t place = 0; place < sc.tagged[k].size(); ++place) {
            Scratch::Role& role = sc.roles[sc.tagged[k][place]];
            role.tag = static_cast<int>(k);
            role.place = static_cast<uint32_t>(place);
        }
    for (size_t i = 0; i < sc.triggers.size(); ++i) {
        Scratch::Trigger& t = sc.triggers[i];
        sc.roles[t.slot].trigger = static_cast<int>(i);
        t.asked = static_cast<uint32_t>(sc.asking[t.tag].size());
        sc.asking[t.tag].push_back(static_cast<uint32_t>(i));
        t.memo = static_cast<uint32_t>(sc.memos.size());
        sc.spans[t.tag].push_back({0, 0, t.memo});
        for (uint32_t other : sc.tagged[t.tag]) {
            Scratch::Memo& m = sc.memos.emplace_back();
            m.trigger = t.slot;
            m.other = other;
        }
    }
    sc.memosPending = true;
}

void PhysicsWorld::DetectTriggers() {
    Compact();
    ++stepIndex_;

    // A pair needs a trigger on one side, so a solid collider that no trigger's filter accepts can
    // never pair: leave it out before building its shape. Only tag filters are used for this. Who
    // may pair changes only with the colliders, their trigger settings or the objects' tags, so the
    // lists are kept until one of those changes.
    Scratch& sc = *scratch_;
    const bool listsCurrent = sc.listsBuilt && sc.listsMembers == sc.members &&
                              sc.listsTags == SceneObject::TagEdits() && sc.listsPairing == Collider::PairingEdits();
    if (!listsCurrent) BuildCandidateLists();

    using Entry = Scratch::Entry;
    using Found = Scratch::Found;
    using Event = Scratch::Event;
    using Exit = Scratch::Exit;
    const std::vector<Scratch::Cached>& shapes = sc.shapes;
    std::vector<Found>& found = sc.found;
    found.clear();
    // What a pair needs besides touching shapes: a trigger, two objects, and each filter's consent.
    auto eligible = [](const Collider* ic, const Collider* jc) {
        return (ic->IsTrigger() || jc->IsTrigger()) && &ic->Owner() != &jc->Owner();
    };
    auto accepted = [](const Collider* ic, const Collider* jc) {
        return ic->Filter().Accepts(jc->Owner()) && jc->Filter().Accepts(ic->Owner());
    };
    auto addPair = [&](Collider* ic, Collider* jc) {
        Collider* a = ic->InstanceId() < jc->InstanceId() ? ic : jc;
        Collider* b = a == ic ? jc : ic;
        found.push_back({PairKey(*a, *b), a, b});
    };

    if (!sc.anyTriggerUntagged) {
        // Every trigger asks for a tag, so each pair is a trigger and an object carrying the tag it
        // asks for: test each trigger against the colliders of that tag only. A pair whose two shapes
        // were not rebuilt since its last test keeps that test's outcome.
        std::vector<uint32_t>& moved = sc.moved;
        moved.clear();
        for (uint32_t slot : sc.refreshed) {
            Scratch::Cached& cached = sc.shapes[slot];
            const Collider& c = *colliders_[slot];
            const uint64_t version = cached.transform->WorldVersion();
            // A read version is never 0, the version a shape not yet built holds.
            if (cached.worldVersion == version && cached.edits == c.shapeEdits_) continue;
            cached.Rebuild(c, version, c.shapeEdits_, sc.builds);
            moved.push_back(slot);
        }
        // Only the pairs of a rebuilt shape are tested again; the overlapping ones are kept in hits.
        auto placeSpan = [&](const Scratch::Trigger& t) {
            Scratch::Span& span = sc.spans[t.tag][t.asked];
            span.lo = shapes[t.slot].lo.x;
            span.hi = shapes[t.slot].hi.x;
        };
        if (sc.memosPending) {
            sc.memosPending = false;
            for (const Scratch::Trigger& t : sc.triggers) placeSpan(t);
            for (size_t index = 0; index < sc.memos.size(); ++index) sc.Retest(static_cast<uint32_t>(index));
        } else {
            for (uint32_t slot : moved)
                if (const int trigger = sc.roles[slot].trigger; trigger >= 0) placeSpan(sc.triggers[trigger]);
            for (uint32_t slot : moved) {
                const Scratch::Role& role = sc.roles[slot];
                if (role.trigger >= 0) {
                    const Scratch::Trigger& t = sc.triggers[role.trigger];
                    for (size_t k = 0; k < sc.tagged[t.tag].size(); ++k) sc.Retest(t.memo + static_cast<uint32_t>(k));
                }
                if (role.tag < 0) continue;
                // A trigger whose x extent the shape misses cannot touch it: its pair is tested only
                // when it overlapped until now. The test below is the first one Touch makes.
                const Scratch::Cached& moving = shapes[slot];
                for (const Scratch::Span& span : sc.spans[role.tag]) {
                    const uint32_t index = span.memo + role.place;
                    if ((span.lo <= moving.hi.x && moving.lo.x <= span.hi) || sc.memos[index].hit >= 0)
                        sc.Retest(index);
                }
            }
        }
        // The filters read the objects' names and layers, which no shape records: asked every step.
        for (uint32_t index : sc.hits) {
            const Scratch::Memo& m = sc.memos[index];
            Collider* ic = colliders_[m.trigger];
            Collider* jc = colliders_[m.other];
            if (eligible(ic, jc) && accepted(ic, jc)) addPair(ic, jc);
        }
    } else {
        std::vector<Entry>& entries = sc.entries;
        entries.clear();
        for (size_t slot = 0; slot < colliders_.size(); ++slot) {
            RefreshShape(slot);
            entries.push_back({shapes[slot].bounds.Min().x, static_cast<uint32_t>(slot)});
        }
        // Sort and sweep along x: only boxes whose x ranges meet are tested further.
        std::sort(entries.begin(), entries.end(), [](const Entry& l, const Entry& r) { return l.minX < r.minX; });
        std::vector<uint32_t>& active = sc.active;
        active.clear();
        for (const Entry& entry : entries) {
            std::erase_if(active, [&](uint32_t j) { return shapes[j].bounds.Max().x < entry.minX; });
            for (uint32_t j : active) {
                Collider* ic = colliders_[entry.slot];
                Collider* jc = colliders_[j];
                const Scratch::Cached& is = shapes[entry.slot];
                const Scratch::Cached& js = shapes[j];
                if (eligible(ic, jc) && is.bounds.Intersects(js.bounds) && accepted(ic, jc) && Scratch::Touch(is, js))
                    addPair(ic, jc);
            }
            active.push_back(entry.slot);
        }
    }
    // Creation order, not position, decides the order of the messages. Two triggers asking for
    // each other's tags are found from both sides.
    std::sort(found.begin(), found.end(), [](const Found& l, const Found& r) { return l.key < r.key; });
    found.erase(std::unique(found.begin(), found.end(), [](const Found& l, const Found& r) { return l.key == r.key; }),
                found.end());

    // A hook that steps the world again gets buffers of its own.
    std::vector<Event> nestedEvents;
    std::vector<Exit> nestedExits;
    const bool outermost = scratch_->sending == 0;
    std::vector<Event>& events = outermost ? scratch_->events : nestedEvents;
    std::vector<Exit>& exits = outermost ? scratch_->exits : nestedExits;
    events.clear();
    exits.clear();
    for (const Found& f : found) {
        auto it = pairs_.find(f.key);
        if (it == pairs_.end()) {
            Contact contact{Ref<Collider>(f.a), Ref<Collider>(f.b), nextSerial_++, stepIndex_};
            it = pairs_.emplace(f.key, std::move(contact)).first;
            ++sc.pairEdits;
            events.push_back({TriggerHook::Enter, f.key, it->second.serial, &it->second});
        } else {
            it->second.seenStep = stepIndex_;
            events.push_back({TriggerHook::Stay, f.key, it->second.serial, &it->second});
        }
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seenStep != stepIndex_) {
            exits.push_back({std::move(it->second.a), std::move(it->second.b)});
            it = pairs_.erase(it);
            ++sc.pairEdits;
        } else {
            ++it;
        }
    }

    ++scratch_->sending;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{scratch_->sending};
    // The contacts listed above stand where they were until the map changes (a hook may disable a
    // collider or step the world again); from then on each is looked up by its key.
    const uint64_t listed = sc.pairEdits;
    auto current = [&](const Event& e) -> Contact* {
        if (sc.pairEdits == listed) return e.contact;
        // An earlier message may have ended this contact (a collider disabled, an object deactivated).
        auto it = pairs_.find(e.key);
        return it == pairs_.end() || it->second.serial != e.serial ? nullptr : &it->second;
    };
    for (const Exit& e : exits) SendBoth(TriggerHook::Exit, e.a, e.b);
    for (const Event& e : events) {
        Contact* c = current(e);
        if (!c) continue;
        if (c->a) Send(e.hook, *c->a, *c->b);
        c = current(e);
        if (!c) continue;
        if (c->b) Send(e.hook, *c->b, *c->a);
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
    return OverlapQuery(query, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapQuery(const detail::Shape& query, uint32_t layerMask,
                                                  QueryTriggers triggers) const {
    const Bounds bounds = detail::ShapeBounds(query);
    std::vector<Collider*> out;
    for (Collider* c : colliders_) {
        if (!c || !Accepts(*c, layerMask, triggers)) continue;
        detail::Shape shape;
        c->BuildShape(shape);
        if (bounds.Intersects(detail::ShapeBounds(shape)) && detail::ShapesOverlap(query, shape)) out.push_back(c);
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(Vec3 pointA, Vec3 pointB, float radius, uint32_t layerMask,
                                                    QueryTriggers triggers) const {
    detail::Shape query;
    query.kind = detail::ShapeKind::Capsule;
    query.center = (pointA + pointB) * 0.5f;
    query.segmentA = pointA;
    query.segmentB = pointB;
    query.radius = std::fabs(radius);
    return OverlapQuery(query, layerMask, triggers);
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
