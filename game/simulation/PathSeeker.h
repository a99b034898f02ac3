#pragma once
// The path-finding agent on a walker's scene object: it owns the walker's seeker once the level's
// navigation system is bound. Without one it starts no search.
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/Seeker.h"

class PathSeeker : public engine::Component {
public:
    // Replaces the seeker (a pending search is dropped).
    void Bind(engine::nav::NavSystem& system) { seeker_ = std::make_unique<engine::nav::Seeker>(system); }
    // Null until bound.
    engine::nav::Seeker* Agent() const { return seeker_.get(); }

private:
    std::unique_ptr<engine::nav::Seeker> seeker_;
};
