/*
 * Builds the bot offer's text and carries out its grants through InLoopGrassManager; without an
 * instance the text shows 0 minutes and no mowing starts.
 */
#include "game/liveops/RvItem_CutGrassBot.h"

#include "game/areaclean/InLoopGrassManager.h"

std::string RvItem_CutGrassBot::GetEffectText() {
    const InLoopGrassManager* grass = InLoopGrassManager::Instance();
    // Drops any part minute: 150 seconds shows as 2.
    const int minutes = grass ? grass->aiCleanDuringTime / 60 : 0;
    return "+ Fast Grass Cutting\n +" + std::to_string(minutes) + " Min";
}

void RvItem_CutGrassBot::GetRVReward() {
    if (InLoopGrassManager* grass = InLoopGrassManager::Instance()) grass->ActiveAI(true);
    RaiseGotRvProps();
}

void RvItem_CutGrassBot::GetGeneralReward() {
    if (InLoopGrassManager* grass = InLoopGrassManager::Instance()) grass->ActiveManually();
}
