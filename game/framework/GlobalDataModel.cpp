/*
 * Reads and writes the level number straight through PlayerPrefs, with no copy held in the object,
 * so separate instances agree.
 */
#include "game/framework/GlobalDataModel.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/sdk/DesignAnalyticsClient.h"
#include "game/framework/PlayerPrefs.h"

int GlobalDataModel::Level() const { return PlayerPrefs::GetInt("GameLevel", 1); }

void GlobalDataModel::SetLevel(int value) {
    // Without an analytics service the report is skipped and the level is still stored.
    if (auto* analytics = engine::Application::Current().TryGetService<engine::DesignAnalyticsClient>())
        analytics->AddProgressionEvent(engine::ProgressionStatus::Start, "EnterWorld_" + std::to_string(value));
    PlayerPrefs::SetInt("GameLevel", value);
}
