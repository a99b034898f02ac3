/*
 * Passes each read straight on to the part of the game that owns the value; nothing is cached
 * here.
 */
#include "game/services/PlayerFacts.h"

#include <cstdio>

#include "game/framework/Data.h"
#include "game/framework/DeviceUtil.h"
#include "game/framework/GameManager.h"
#include "game/framework/GlobalDataModel.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/StarSystem.h"

int PlayerFacts::Level() { return Data::GlobalData().Level(); }

int PlayerFacts::StarCount() { return StarSystem::StarCount(); }

std::string PlayerFacts::StarText() { return ThreeDigits(StarCount()); }

int PlayerFacts::ExpLevel() { return SkillExpSystem::ExperienceSystem::CurrentLevel(); }

int PlayerFacts::AppOpenTime() { return GameManager::GetAppOpenTime(); }

int PlayerFacts::AppOpenTimeScaled() { return GameManager::GetAppOpenTime_Scaled(); }

std::string PlayerFacts::DeviceIdentifier() { return DeviceUtil::DeviceIdentifier(); }

// Three is the least width: 7 gives "007", 1234 stays "1234", and a minus sign takes one place, so
// -5 gives "-05". A 32-bit int needs at most 11 characters, which fit in the buffer.
std::string PlayerFacts::ThreeDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}
