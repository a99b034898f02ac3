/*
 * Collects lifetime totals from the ads, currency, skill and skin owners and from the preference
 * store, and lays them out as event parameters. Nothing is cached here: each getter asks its
 * source again, so a parameter list shows the values at the moment it is built.
 */
#include "game/services/PlayStatistics.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "engine/log/Log.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/PlayerSkinManager.h"
#include "game/progression/SkillSelect.h"
#include "game/services/AdsManager.h"
#include "game/services/PlayerFacts.h"

int GameRecordData::RVCount() { return AdsManager::TotalRVCount(); }

int GameRecordData::GroundRVCount() { return PlayerPrefs::GetInt("GroundRVCount", 0); }

void GameRecordData::SetGroundRVCount(int value) { PlayerPrefs::SetInt("GroundRVCount", value); }

// Read only in this class, which has no setter for the key.
int GameRecordData::ISCount() { return PlayerPrefs::GetInt("TotalInterCount", 0); }

int GameRecordData::AppOpenTime() { return PlayerFacts::AppOpenTime(); }

int GameRecordData::AppOpenTime_Scaled() { return PlayerFacts::AppOpenTimeScaled(); }

// Whole units only: 1234.9 is reported as 1234.
double GameRecordData::TotalGainCash() { return std::floor(Data::Currency().AccumulatedMoney()); }

double GameRecordData::TotalSkillCashSpend() { return std::floor(SkillSelectSystem::SkillSelectManager::TotalSkillCashSpend()); }

double GameRecordData::TotalBuildCashSpend() {
    std::string text = PlayerPrefs::GetString("TotalBuildCashSpend", "0");
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod also reads "nan" and "inf"; neither is an amount spent.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || value < 0) {
        engine::Log::Error("GameRecordData: TotalBuildCashSpend holds \"" + text + "\", which is not an amount; read as 0 (" +
                           PlayerPrefs::Location() + ")");
        return 0;
    }
    return value;
}

void GameRecordData::SetTotalBuildCashSpend(double value) {
    // Refusing here keeps the previous stored amount, and keeps out values that the getter would
    // reject.
    if (!std::isfinite(value) || value < 0) {
        engine::Log::Error("GameRecordData: refused to store TotalBuildCashSpend " + std::to_string(value));
        return;
    }
    std::ostringstream text;
    // 17 significant digits bring any double back unchanged; the default of 6 would store 1234567
    // as 1.23457e+06 and lose money at each save.
    text.precision(17);
    text << value;
    PlayerPrefs::SetString("TotalBuildCashSpend", text.str());
}

double GameRecordData::TotalSkinCashSpend() { return PlayerSkinManager::TotalSkinCashSpend(); }

int64_t GameRecordData::TotalTicketItemCount() { return Data::Currency().AccumulatedTicketsGained(); }

int64_t GameRecordData::TotalTicketUseCount() { return Data::Currency().AccumulatedTicketsSpent(); }

int GameRecordData::TotalSkillLevelUpCount() { return SkillSelectSystem::SkillSelectManager::TotalSkillLevelUpCount(); }

// Entries already in the vector stay in front. Counts are widened to int64_t and amounts go as
// double, both types that the analytics layer accepts; another type would be dropped.
void GameRecordData::AppendParameters(std::vector<Project::Analytics::Parameter>& p) {
    p.push_back({"RV", static_cast<int64_t>(RVCount())});
    p.push_back({"RV_coin", static_cast<int64_t>(GroundRVCount())});
    p.push_back({"IS", static_cast<int64_t>(ISCount())});
    // The unscaled open time; the scaled one is not part of this list.
    p.push_back({"total_time", static_cast<int64_t>(AppOpenTime())});
    p.push_back({"coins", TotalGainCash()});
    p.push_back({"skills_coins", TotalSkillCashSpend()});
    // An unreadable stored amount is sent as 0 and logged on each call.
    p.push_back({"build_coins", TotalBuildCashSpend()});
    p.push_back({"skin_coins", TotalSkinCashSpend()});
    p.push_back({"RV_Item", TotalTicketItemCount()});
    p.push_back({"RV_Item_Used", TotalTicketUseCount()});
    p.push_back({"skill", static_cast<int64_t>(TotalSkillLevelUpCount())});
}
