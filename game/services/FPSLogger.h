#pragma once
// Samples the frame rate every 5 s of game time and keeps the lifetime sum ("AverageFrameRate") and
// number ("AverageFrameRate_Count") of the samples; reports their average when the app pauses or quits.
// The logger is a level's object: it also stores them, without a report, when its level unloads, so
// the next level's logger counts on from them.
#include "game/framework/MonoSingleton.h"

class FPSLogger : public MonoSingleton<FPSLogger> {
public:
    static constexpr float interval = 5.0f;  // game seconds between samples
    static constexpr const char* frameRateKey = "AverageFrameRate";

    float timeElapsed = 0;
    int frameCount = 0;
    float totalFrameRate = 0;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // One sample of this frame, only when the scaled frame time is above 0.
    void RecordFrameRate();
    void SaveFrameRate();
    // The sum and the count into the store; false when there is no sample.
    bool StoreFrameRate();
    float AverageFrameRate() const { return frameCount > 0 ? totalFrameRate / static_cast<float>(frameCount) : 0; }
};
