#include "game/services/PlayerFacts.h"

#include <cstdio>

#include "game/framework/Data.h"
#include "game/framework/DeviceUtil.h"
#include "game/framework/GameManager.h"
#include "game/framework/GlobalDataModel.h"

int PlayerFacts::Level() { return Data::GlobalData().Level(); }

// The star system and the experience level are not reachable from here yet; a fresh player has no
// stars and is at experience level 1.
int PlayerFacts::StarCount() { return 0; }

std::string PlayerFacts::StarText() { return ThreeDigits(StarCount()); }

int PlayerFacts::ExpLevel() { return 1; }

int PlayerFacts::AppOpenTime() { return GameManager::GetAppOpenTime(); }

int PlayerFacts::AppOpenTimeScaled() { return GameManager::GetAppOpenTime_Scaled(); }

std::string PlayerFacts::DeviceIdentifier() { return DeviceUtil::DeviceIdentifier(); }

std::string PlayerFacts::ThreeDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}
