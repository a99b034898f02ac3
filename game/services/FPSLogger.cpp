/*
 * Start restores the stored sum and count, Update adds one sample per interval, and the pause,
 * quit and destroy hooks write both back. The average is derived from the pair when reported, so
 * the two values must be loaded, halved and stored together.
 */
#include "game/services/FPSLogger.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/framework/PlayerPrefs.h"
#include "game/services/Analytics.h"
#include "game/services/PlayerFacts.h"

void FPSLogger::Start() {
    if (!PlayerPrefs::HasKey(frameRateKey)) return;
    const std::string countKey = std::string(frameRateKey) + "_Count";
    const float total = PlayerPrefs::GetFloat(frameRateKey, 0);
    const int count = PlayerPrefs::GetInt(countKey, 0);
    // Returning from this branch leaves both members at their initial 0, so the next sample begins
    // a new sum.
    if (count < 0 || !std::isfinite(total) || total < 0) {
        // Not a sum and a count that sampling makes: the log starts over, the old values kept aside.
        PlayerPrefs::KeepAside(frameRateKey, std::to_string(total));
        PlayerPrefs::KeepAside(countKey, std::to_string(count));
        engine::Log::Error("FPSLogger: " + std::string(frameRateKey) + " " + std::to_string(total) + " over " + countKey + " " +
                           std::to_string(count) + " is not a sum of samples; sampling starts over (kept under " +
                           frameRateKey + "_Unreadable in " + PlayerPrefs::Location() + ")");
        return;
    }
    totalFrameRate = total;
    frameCount = count;
}

void FPSLogger::Update() {
    timeElapsed += engine::Time::DeltaTime();
    if (timeElapsed < interval) return;
    // The overshoot is dropped: a frame that brings the timer to 5.02 restarts it at 0, not 0.02.
    // The sample taken is the rate of that one frame, not a mean over the interval.
    timeElapsed = 0;
    RecordFrameRate();
}

void FPSLogger::OnApplicationPause(bool paused) {
    if (!paused) return;
    RecordFrameRate();
    SaveFrameRate();
}

void FPSLogger::OnApplicationQuit() {
    RecordFrameRate();
    SaveFrameRate();
}

void FPSLogger::OnDestroy() { StoreFrameRate(); }

void FPSLogger::RecordFrameRate() {
    const float dt = engine::Time::DeltaTime();
    // A stopped game clock gives 0 here, and the division below would add infinity to the sum for
    // good.
    if (dt <= 0) return;
    // At the largest count, half the samples go and the average stays.
    if (frameCount == std::numeric_limits<int>::max()) {
        // Adding 1 to the largest int would overflow, which is undefined. 2147483647 becomes
        // 1073741823 before the new sample is counted.
        frameCount /= 2;
        totalFrameRate /= 2;
    }
    frameCount += 1;
    // A frame of 0.02 s adds 50.
    totalFrameRate += 1.0f / dt;
}

bool FPSLogger::StoreFrameRate() {
    // With no samples the stored values stay untouched rather than being overwritten with zeros.
    if (frameCount == 0) return false;
    PlayerPrefs::SetFloat(frameRateKey, totalFrameRate);
    PlayerPrefs::SetInt(std::string(frameRateKey) + "_Count", frameCount);
    return true;
}

void FPSLogger::SaveFrameRate() {
    if (!StoreFrameRate()) {
        engine::Log::Info("No frame rates recorded.");
        return;
    }
    // Mean of the sampled rates, each weighing the same: samples of 60 and 30 give 45.
    const float average = AverageFrameRate();
    engine::Log::Info("Average Frame Rate: " + std::to_string(average));
    Project::Analytics::Analytics::LogEvent("AverageFPS", {{"Level", PlayerFacts::Level()},
                                                           {"AverageFPS", static_cast<double>(average)},
                                                           {"Star", PlayerFacts::StarCount()},
                                                           {"TotalTime", PlayerFacts::AppOpenTime()},
                                                           {"Time_Scaled", PlayerFacts::AppOpenTimeScaled()}});
}
