/*
 * Turns each frame's real duration into scaled and unscaled clocks and a number of fixed steps.
 * The static functions read and set the current application's Time, whose frame values BeginFrame
 * advances.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace engine {

float Time::DeltaTime() { return Application::Current().GetTime().deltaTime; }
float Time::UnscaledDeltaTime() { return Application::Current().GetTime().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Application::Current().GetTime().fixedDeltaTime; }
float Time::TimeScale() { return Application::Current().GetTime().timeScale; }
// Negative scales become 0, which stops scaled time and adds nothing towards fixed steps.
void Time::SetTimeScale(float scale) { Application::Current().GetTime().timeScale = std::max(0.0f, scale); }
double Time::TimeSinceStart() { return Application::Current().GetTime().time; }
double Time::RealtimeSinceStartup() { return Application::Current().GetTime().unscaledTime; }
double Time::FixedTime() { return Application::Current().GetTime().fixedTime; }
int64_t Time::FrameCount() { return Application::Current().GetTime().frameCount; }
bool Time::InFixedStep() { return Application::Current().GetTime().inFixedStep; }
int Time::TargetFrameRate() { return Application::Current().GetTime().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Application::Current().GetTime().targetFrameRate = fps; }

int Time::BeginFrame(float realDelta) {
    unscaledDeltaTime = std::clamp(realDelta, 0.0f, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    fixedAccumulator_ += deltaTime;
    int steps = 0;
    // The remainder carries over: with a fixed delta of 0.02 and 0.05 accumulated, two steps are
    // counted and about 0.01 waits for the next frame.
    while (fixedAccumulator_ >= fixedDeltaTime && steps < maxFixedStepsPerFrame) {
        fixedAccumulator_ -= fixedDeltaTime;
        ++steps;
    }
    // A frame that owed more steps than allowed drops them instead of spiralling.
    if (steps == maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, fixedDeltaTime);
    // Steps are only counted here; running them is up to the caller.
    return steps;
}

}  // namespace engine
