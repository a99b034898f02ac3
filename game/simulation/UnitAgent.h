#pragma once
// Walks a character outside the simulation world to a point: asks the object's path seeker for a path
// and steers the mover and rotator along its corners, one fixed step at a time (the first corner, the
// start, is skipped). Without a seeker the request goes nowhere. A new target replaces the callback at
// once; the old path goes on until the new one is delivered.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Routines.h"
#include "game/simulation/UnitMove.h"
#include "game/simulation/UnitRotate.h"

class PathSeeker;

class UnitAgent : public engine::Component {
public:
    engine::Ref<UnitMove> unitMove;      // this object's when unset
    engine::Ref<UnitRotate> unitRotate;  // this object's when unset

    void Awake() override;

    void SetTarget(engine::Vec3 point, std::function<void()> callback);
    bool IsArriving(engine::Vec3 point, float reach) const;
    bool IsWalking() const { return pathCor_.IsRunning(); }

protected:
    // The seeker variant lands exactly on the target and insists on a seeker.
    virtual bool PlacesAtTarget() const { return false; }
    virtual bool RequiresSeeker() const { return false; }

private:
    engine::Task<void> FollowPath(std::vector<engine::Vec3> corners);

    std::function<void()> arrivedCallback_;
    engine::Vec3 _target{};
    engine::RoutineHandle pathCor_;
};

// The agent that also places its object exactly on the target before the callback; the object must
// carry a path seeker.
class UnitAgentSeeker : public UnitAgent {
protected:
    bool PlacesAtTarget() const override { return true; }
    bool RequiresSeeker() const override { return true; }
};
