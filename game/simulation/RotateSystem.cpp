/*
 * Turns each rotator toward its target heading by a capped amount per fixed step, and remembers
 * those already facing it so they cost only a comparison. Run gathers what the heading depends on
 * (local rotation, parent's world rotation, target) and checks it against the entity's entry in
 * settled_. Only on a mismatch does it compose the world rotation, then either records the rotator
 * as settled or turns it. Entities holding StopRotate are filtered out in Init and keep their
 * heading.
 */
#include "game/simulation/RotateSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/MovementComponents.h"
#include "game/simulation/TagComponents.h"

namespace Project::GamePlay::Ecs {

namespace {

// A named object rather than a temporary, so that the reference in Run can bind to either branch
// without copying. It marks a root transform; hasParent tells that apart from a parent whose
// rotation has the same bits.
constexpr engine::Quat kNoRotation{};

bool SameBits(const engine::Quat& a, const engine::Quat& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

}  // namespace

void RotateSystem::Init(engine::ecs::World& world) {
    rotators_ = &world.Filter<engine::ecs::Inc<Rotate>, engine::ecs::Exc<StopRotate>>();
    RunsOn(*rotators_);
}

void RotateSystem::Run(engine::ecs::World& world) {
    const float step = engine::Time::FixedDeltaTime();
    const auto rotates = world.RecordsOf<Rotate>();
    for (int entity : *rotators_) {
        Rotate* rotate = rotates.TryGet(entity);
        engine::Transform* transform = rotate ? rotate->transform.Get() : nullptr;
        if (!transform) continue;
        const engine::Transform* parent = transform->Parent();
        const engine::Quat local = transform->LocalRotation();
        // By reference from the parent's cache: no copy and no call on the common path.
        const engine::Quat& parentRotation = parent ? parent->CachedWorld().rotation : kNoRotation;
        // The table grows to the highest id met, and must do so before the reference below is
        // taken, since resizing can move the entries. An entry left by an earlier entity with the
        // same id does no harm: it is believed only if every input matches.
        if (static_cast<std::size_t>(entity) >= settled_.size()) settled_.resize(static_cast<std::size_t>(entity) + 1);
        Settled& settled = settled_[entity];
        if (settled.valid && settled.hasParent == (parent != nullptr) && SameBits(settled.local, local) &&
            SameBits(settled.parent, parentRotation) && SameBits(settled.target, rotate->targetDegree))
            continue;
        const engine::Quat rotation = transform->Rotation();
        // The wrapped difference is the short way for any heading; the clockwise/counter-clockwise
        // remainders of the raw values pick the long way once a heading lies beyond ±360.
        const float turn = engine::math::DeltaAngle(rotation.EulerYaw(), rotate->targetDegree);
        // Within a tenth of a degree counts as facing the target, and only here is an entry
        // recorded. A turn changes the local rotation, so the next step measures again.
        if (std::fabs(turn) < 0.1f) {
            settled = {local, parentRotation, rotate->targetDegree, parent != nullptr, true};
            continue;
        }
        // The cap keeps the last step from overshooting. From 350 to a target of 10 the turn is
        // +20; at 360 degrees per second and a 0.02 s step it goes 7.2, 7.2, then 5.6.
        const float amount = std::copysign(std::min(std::fabs(turn), rotate->rotateSpeed * step), turn);
        transform->SetRotation(engine::Quat::AngleAxis(amount, engine::Vec3::Up()) * rotation);
    }
}

}  // namespace Project::GamePlay::Ecs
