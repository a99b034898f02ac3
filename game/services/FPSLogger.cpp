#include "game/services/FPSLogger.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/framework/PlayerPrefs.h"
#include "game/services/Analytics.h"
#include "game/services/PlayerFacts.h"

void FPSLogger::Start() {
    if (!PlayerPrefs::HasKey(frameRateKey)) return;
    totalFrameRate = PlayerPrefs::GetFloat(frameRateKey, 0);
    frameCount = PlayerPrefs::GetInt(std::string(frameRateKey) + "_Count", 0);
}

void FPSLogger::Update() {
    timeElapsed += engine::Time::DeltaTime();
    if (timeElapsed < interval) return;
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
    if (dt <= 0) return;
    frameCount += 1;
    totalFrameRate += 1.0f / dt;
}

bool FPSLogger::StoreFrameRate() {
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
    const float average = AverageFrameRate();
    engine::Log::Info("Average Frame Rate: " + std::to_string(average));
    Project::Analytics::Analytics::LogEvent("AverageFPS", {{"Level", PlayerFacts::Level()},
                                                           {"AverageFPS", static_cast<double>(average)},
                                                           {"Star", PlayerFacts::StarCount()},
                                                           {"TotalTime", PlayerFacts::AppOpenTime()},
                                                           {"Time_Scaled", PlayerFacts::AppOpenTimeScaled()}});
}
