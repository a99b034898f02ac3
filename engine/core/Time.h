#pragma once
// Frame time. Scaled time stops while the time scale is 0; unscaled (real) time never does. Fixed
// steps accumulate the scaled frame time in single precision and run FixedDeltaTime() apart, at most
// MaxFixedStepsPerFrame() in one frame. Static accessors read the current application's clock.
#include <cstdint>

namespace engine {

class Time {
public:
    // [SECTION] static access to the current application's time
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double TimeSinceStart();
    static double RealtimeSinceStartup();
    static double FixedTime();
    static int64_t FrameCount();
    static bool InFixedStep();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // [SECTION] the clock itself
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxFixedStepsPerFrame = 10;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;

    // Starts a frame of `realDelta` seconds and returns how many fixed steps it runs.
    int BeginFrame(float realDelta);
    void EndFrame() { ++frameCount; }

private:
    float fixedAccumulator_ = 0;
};

}  // namespace engine
