#pragma once
// GameRecordData: the lifetime play statistics sent with the build-completion and tutorial-step
// events, gathered from their owners, plus the two counters nobody else owns.
#include <cstdint>
#include <string>
#include <vector>

#include "game/services/Analytics.h"

class GameRecordData {
public:
    static int RVCount();
    // Build levels paid by a rewarded video ("GroundRVCount").
    static int GroundRVCount();
    static void SetGroundRVCount(int value);
    static int ISCount();
    static int AppOpenTime();
    static int AppOpenTime_Scaled();
    static double TotalGainCash();
    static double TotalSkillCashSpend();
    // "TotalBuildCashSpend", a decimal text; absent or unreadable reads 0.
    static double TotalBuildCashSpend();
    static void SetTotalBuildCashSpend(double value);
    static double TotalSkinCashSpend();
    static int64_t TotalTicketItemCount();
    static int64_t TotalTicketUseCount();
    static int TotalSkillLevelUpCount();

    // "RV", "RV_coin", "IS", "total_time", "coins", "skills_coins", "build_coins", "skin_coins",
    // "RV_Item", "RV_Item_Used", "skill", in that order, appended to `parameters`.
    static void AppendParameters(std::vector<Project::Analytics::Parameter>& parameters);
};
