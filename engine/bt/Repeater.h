#pragma once
#include "engine/bt/Decorator.h"

namespace engine::bt {

// Runs its child again and again: `count` runs (a count of 0 or less succeeds at once), or without
// end with `repeatForever`. With `endOnFailure`, the first failed run fails the repeater; otherwise
// failed runs count like successful ones and the repeater succeeds after the last.
// A new run of the child starts on the tick after the previous one finished, so a child that finishes
// at once cannot spin a tick forever.
class Repeater : public Decorator {
public:
    int count = 1;
    bool repeatForever = false;
    bool endOnFailure = false;

    int CompletedRuns() const { return completed_; }

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    int completed_ = 0;
};

}  // namespace engine::bt
