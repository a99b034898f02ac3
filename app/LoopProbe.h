#pragma once
// Counts the frames and fixed steps it sees and puts them in the run report: the first scene's proof
// that the frame loop runs.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

namespace restaurant {

class LoopProbe : public engine::Component {
public:
    void Awake() override;
    void Update() override { ++updates_; }
    void FixedUpdate() override { ++fixedSteps_; }

    static void Reflect(engine::Fields<LoopProbe>&) {}

private:
    int64_t updates_ = 0;
    int64_t fixedSteps_ = 0;
};

}  // namespace restaurant
