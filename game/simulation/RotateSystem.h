#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// Turns each transform toward its target heading about the world vertical axis by at most
// rotateSpeed × the step, the short way round whatever the headings' range, never overshooting.
class RotateSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    // What a rotator's world heading was composed from when it was last found facing its target:
    // its local rotation and its parent's world rotation. The turn depends on those and the target
    // alone, so while all keep their bits there is nothing to measure, and the world pose of a
    // turner whose walker moves need not be composed.
    struct Settled {
        engine::Quat local;
        engine::Quat parent;
        float target = 0;
        bool hasParent = false;
        bool valid = false;
    };

    engine::ecs::Filter* rotators_ = nullptr;
    std::vector<Settled> settled_;  // by entity id
};

}  // namespace Project::GamePlay::Ecs
