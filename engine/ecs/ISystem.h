#pragma once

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
};

}  // namespace engine::ecs
