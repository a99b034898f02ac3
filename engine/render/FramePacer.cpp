#include "engine/render/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

FramePacer::FramePacer(Settings settings) : settings_(settings) {
    if (!(settings_.stepSeconds > 0)) settings_.stepSeconds = 1.0 / 60;
    if (!(settings_.displayHz > 0)) settings_.displayHz = 60;
    if (!(settings_.maxLagSeconds >= settings_.stepSeconds)) settings_.maxLagSeconds = settings_.stepSeconds;
    frameSeconds_ = 1.0 / settings_.displayHz;
    maxStepsBehind_ = std::max(1, static_cast<int>(std::ceil(settings_.maxLagSeconds / settings_.stepSeconds - 1e-9)));
}

double FramePacer::WaitBeforeStep(double now) {
    if (!started_) {
        started_ = true;
        nextDue_ = now;
    }
    // Further behind than the lag allows: the lost time is given up, not run through in a burst.
    if (now - nextDue_ > settings_.maxLagSeconds) nextDue_ = now;
    return std::max(0.0, nextDue_ - now);
}

bool FramePacer::StepTaken(double now) {
    // The schedule is absolute: a late wake-up shortens the next wait instead of adding up.
    nextDue_ += settings_.stepSeconds;
    ++stepsSinceFrame_;
    // Counted in steps, not read off the clock, so a frame a hair early is not skipped for a whole
    // step; a tenth of a step of slack absorbs the rounding of the display's interval.
    const bool intervalCovered =
        static_cast<double>(stepsSinceFrame_) * settings_.stepSeconds >= frameSeconds_ - 0.1 * settings_.stepSeconds;
    const bool behind = now >= nextDue_;
    if ((intervalCovered && !behind) || stepsSinceFrame_ >= maxStepsBehind_) {
        stepsSinceFrame_ = 0;
        return true;
    }
    return false;
}

}  // namespace engine::render
