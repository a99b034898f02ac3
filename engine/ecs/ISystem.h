#pragma once

#include <vector>

#include "engine/ecs/Filter.h"

namespace engine::ecs {

class World;

// One step of the simulation. Init builds the system's filters; Run walks them once per run of
// its group; Destroy ends it. Init and Destroy do nothing unless overridden.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual void Init(World& /*world*/) {}
    virtual void Run(World& world) = 0;
    virtual void Destroy(World& /*world*/) {}

    // True while every filter the system declared with RunsOn is empty; its group then skips Run.
    // A system that declared none is never idle.
    bool Idle() const {
        for (const Filter* filter : walked_)
            if (!filter->Empty()) return false;
        return !walked_.empty();
    }

    // The filter the system walks when it declared exactly one, else null.
    const Filter* SoleWalked() const { return walked_.size() == 1 ? walked_.front() : nullptr; }

protected:
    // For a Run that does nothing but walk its filters (no timers, no work outside the walks):
    // declare each of them in Init, and the group skips Run while all are empty. Most systems
    // have nothing to walk on most frames.
    void RunsOn(const Filter& filter) { walked_.push_back(&filter); }

private:
    std::vector<const Filter*> walked_;
};

}  // namespace engine::ecs
