/*
 * Turns a target point into steering. SetTarget stores the point and callback and requests a path;
 * when the corners are delivered, a FollowPath routine starts and sets direction and facing on
 * each fixed step. Point and callback are fields, so a walk that ends uses the latest ones, even
 * if it began for an earlier request.
 */
#include "game/simulation/UnitAgent.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"
#include "game/simulation/NavLevel.h"
#include "game/simulation/PathSeeker.h"

void UnitAgent::Awake() {
    if (!unitMove) unitMove.Reset(Owner().TryGetComponent<UnitMove>());
    if (!unitRotate) unitRotate.Reset(Owner().TryGetComponent<UnitRotate>());
}

void UnitAgent::SetTarget(engine::Vec3 point, std::function<void()> callback) {
    arrivedCallback_ = std::move(callback);
    _target = point;
    PathSeeker* pathSeeker = Owner().TryGetComponent<PathSeeker>();
    if (!pathSeeker) {
        if (RequiresSeeker())
            throw std::logic_error("UnitAgentSeeker on '" + Owner().Name() + "' needs a PathSeeker on its object");
        return;
    }
    // A seeker is bound to the level's navigation on first use; if it still has no agent, the
    // request ends here.
    if (!pathSeeker->Agent())
        if (NavLevel* level = NavLevel::Current()) pathSeeker->Bind(level->System());
    engine::nav::Seeker* seeker = pathSeeker->Agent();
    if (!seeker) return;
    const engine::Vec3 from = GetTransform().Position();
    engine::Ref<UnitAgent> self(this);
    seeker->StartPath({from.x, from.y, from.z}, {point.x, point.y, point.z},
                      [self](const std::vector<engine::nav::NavPoint>& corners) {
                          UnitAgent* agent = self.Get();
                          if (!agent || agent->IsDestroying()) return;
                          std::vector<engine::Vec3> points;
                          for (const auto& c : corners) points.push_back({c.x, c.y, c.z});
                          // The old walk stops only now, so one routine at a time steers the
                          // mover.
                          agent->pathCor_.Stop();
                          agent->pathCor_ = engine::StartRoutine(*agent, agent->FollowPath(std::move(points)));
                      });
}

bool UnitAgent::IsArriving(engine::Vec3 point, float reach) const {
    return (point - GetTransform().Position()).SqrLength() <= reach * reach;
}

engine::Task<void> UnitAgent::FollowPath(std::vector<engine::Vec3> corners) {
    co_await engine::NextFixedStep();
    // Starting from its own position makes the first pass count as arrived and moves index to 1. A
    // path of one corner or none therefore ends right after the first fixed step.
    engine::Vec3 subTarget = GetTransform().Position();
    std::size_t index = 0;
    for (;;) {
        UnitMove* move = unitMove.Get();
        // The reach is the distance covered in one step, for example 5 x 0.02 = 0.1. With a
        // smaller one the walker could step over a corner and turn back.
        const float reach = (move ? move->MoveSpeed : 0) * engine::Time::FixedDeltaTime();
        if (IsArriving(subTarget, reach)) {
            ++index;
            if (index >= corners.size()) break;
            subTarget = corners[index];
        }
        const engine::Vec3 toCorner = subTarget - GetTransform().Position();
        // A distance of nearly zero gives no usable direction, so the mover gets zero and the
        // facing is kept.
        const engine::Vec3 direction = toCorner.Length() > 1e-5f ? toCorner.Normalized() : engine::Vec3{};
        if (move) move->SetMoveDirection(direction);
        if (UnitRotate* rotate = unitRotate.Get(); rotate && (direction.x != 0 || direction.z != 0))
            rotate->RotateTo(direction.x, direction.z);
        co_await engine::NextFixedStep();
    }
    if (UnitMove* move = unitMove.Get()) move->SetMoveDirection({});
    if (PlacesAtTarget()) GetTransform().SetPosition(_target);
    // Taken out before it runs, so a callback that walks on keeps the callback it sets.
    auto callback = std::exchange(arrivedCallback_, nullptr);
    if (callback) callback();
}
