/*
 * Probes the level's tables by reading them: missing A/B groups or a configuration read that
 * throws both give false.
 */
#include "game/ui/HudTables.h"

#include <stdexcept>

#include "game/config/Config.h"
#include "game/framework/ABTestManager.h"

bool HudTables::Ready() {
    if (!ABTest::ABTestManager::IsInitialized()) return false;
    try {
        Config::GetCurrentLevelConfig();
        return true;
    } catch (const std::exception&) {
        return false;  // the level's configuration is not loaded yet
    }
}
