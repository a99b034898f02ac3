/*
 * Turns a level's skill tables into lookups, keeps the skill levels bought per restaurant, and
 * builds the level-up offers. LoadDict filters and indexes the configuration; the manager's
 * queries then combine those rows with the saved record of the current restaurant. An upgrade
 * changes the record, stores it, updates the candidate list and only then tells the listeners. The
 * dictionaries and candidate lists hold plain pointers into the configuration vectors, so those
 * vectors must not be resized after indexing. Offers are drawn from the candidate list, which
 * leaves out skills already at their maximum.
 */
#include "game/progression/SkillSelect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/data/RunReport.h"
#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ModelManager.h"
#include "game/framework/PlayerPrefs.h"
#include "game/progression/Restaurant.h"
#include "game/services/Analytics.h"
#include "game/progression/ExperienceSystem.h"
#include "game/services/PlayerFacts.h"

namespace SkillSelectSystem {

namespace {

// This map does two jobs. Its texts become part of the saved keys, so editing one disconnects the
// levels stored under the old text, and its numbers are the set of known skills: LoadDict drops a
// row whose number is absent here.
const std::map<int, const char*>& SkillNames() {
    static const std::map<int, const char*> names{
        {10001, "系统营收增加"},   {10002, "系统营收增加概率"},     {10003, "玩家移动速度"},
        {10004, "玩家搬运容量"},   {10005, "玩家获取数量概率"},     {10006, "厨师制作速度"},
        {10007, "厨师一次性完成制作概率"}, {10008, "厨师提升料理品质概率"}, {10009, "玩家搬运速度"},
        {10010, "原料生产速度"},   {10011, "服务员移动速度"},       {10012, "服务员搬运上限"},
        {10013, "服务员的搬运速度"}, {10014, "玩家打扫卫生速度"},   {10015, "服务员打扫卫生速度"},
        {10016, "玩家回收垃圾价格"}, {10017, "服务员回收垃圾价格"}, {10018, "顾客移动速度"},
        {10019, "除草机移动速度"}, {10020, "除草机除草范围"},       {10021, "除草机除草时间"},
    };
    return names;
}

std::string LevelError(const SkillConfig& config) {
    return "超出当前技能" + SkillNameText(config.Skill()) + "最大等级" + std::to_string(config.MaxLevel) + "！";
}

// A general-format decimal: 10 as "10", 2.5 as "2.5".
std::string GeneralNumber(double value) {
    char buffer[64];
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as "0.3". Very large
    // values switch to exponent form, such as "1e+15", which std::stod reads back.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

}  // namespace

std::string SkillNameText(SkillName name) {
    auto it = SkillNames().find(static_cast<int>(name));
    return it == SkillNames().end() ? "NULL" : it->second;
}

std::string SkillGroupNameText(SkillGroupName name) {
    switch (name) {
        case SkillGroupName::Player: return "Player";
        case SkillGroupName::Assistants: return "Assistants";
        case SkillGroupName::Global: return "Global";
        case SkillGroupName::Cookers: return "Cookers";
    }
    // Reached only by a number cast to the enum that matches no member, for example from a
    // GroupConfig row.
    return "Player";
}

void SkillLevelConfig::Reflect(engine::Fields<SkillLevelConfig>& f) {
    f.Field("Level", &SkillLevelConfig::Level).Field("Value", &SkillLevelConfig::Value).Field("Money", &SkillLevelConfig::Money);
}

void SkillConfig::Reflect(engine::Fields<SkillConfig>& f) {
    f.Field("Name", &SkillConfig::Name)
        .Field("Title", &SkillConfig::Title)
        .Field("Icon", &SkillConfig::Icon)
        .Field("Description", &SkillConfig::Description)
        .Field("isPercent", &SkillConfig::isPercent)
        .Field("MaxLevel", &SkillConfig::MaxLevel)
        .Field("SkillLevelConfigList", &SkillConfig::SkillLevelConfigList);
}

void SkillSelectConfig::Reflect(engine::Fields<SkillSelectConfig>& f) {
    f.Field("allSkillConfigs", &SkillSelectConfig::allSkillConfigs);
}

void GroupConfig::Reflect(engine::Fields<GroupConfig>& f) {
    f.Field("Name", &GroupConfig::Name).Field("Title", &GroupConfig::Title).Field("Icon", &GroupConfig::Icon).Field("skillNames", &GroupConfig::skillNames);
}

void SkillGroupConfig::Reflect(engine::Fields<SkillGroupConfig>& f) {
    f.Field("allGroupConfigs", &SkillGroupConfig::allGroupConfigs);
}

void PopConfig::Reflect(engine::Fields<PopConfig>& f) {
    f.Field("level", &PopConfig::level).Field("isSpecific", &PopConfig::isSpecific).Field("skillNames", &PopConfig::skillNames);
}

void LevelPopConfig::Reflect(engine::Fields<LevelPopConfig>& f) {
    f.Field("allSkillLevelPopConfigs", &LevelPopConfig::allSkillLevelPopConfigs);
}

// [SECTION] configuration

void SkillSelectConfig::LoadDict() {
    // Indexes are rebuilt from scratch, so a repeated call leaves no pointers from the previous
    // run.
    IsInitialized = true;
    skillConfigDict.clear();
    notMaxLevelConfigList.clear();
    // The bad rows are dropped first, so the pointers below stay valid.
    std::set<int> seen;
    std::vector<SkillConfig> kept;
    for (size_t i = 0; i < allSkillConfigs.size(); ++i) {
        SkillConfig& row = allSkillConfigs[i];
        std::string why;
        // The order of the checks matters. A negative MaxLevel is refused before it is converted
        // to an unsigned size, and the duplicate check comes last, so a row rejected for another
        // reason does not reserve its skill and a later correct row can still be used. With
        // MaxLevel 5 a row needs 6 entries, for levels 0 to 5.
        if (!SkillNames().count(row.Name))
            why = "the skill " + std::to_string(row.Name) + " is not a known skill";
        else if (row.MaxLevel < 0)
            why = "MaxLevel " + std::to_string(row.MaxLevel) + " is negative";
        else if (row.SkillLevelConfigList.size() != static_cast<size_t>(row.MaxLevel) + 1)
            why = "MaxLevel " + std::to_string(row.MaxLevel) + " needs " + std::to_string(row.MaxLevel + 1) +
                  " level entries (a value and a price each), the row has " + std::to_string(row.SkillLevelConfigList.size());
        else if (std::any_of(row.SkillLevelConfigList.begin(), row.SkillLevelConfigList.end(), [](const SkillLevelConfig& l) {
                     return !std::isfinite(l.Value) || !std::isfinite(l.Money) || l.Money < 0;
                 }))
            why = "a level entry has a value or price that is not a finite number (or a negative price)";
        else if (!seen.insert(row.Name).second)
            why = "the skill " + SkillNameText(row.Skill()) + " has a row already";
        if (!why.empty()) {
            // The index logged is the position in the asset's list, not in the shortened one.
            engine::Log::Error(assetFile + ": allSkillConfigs[" + std::to_string(i) + "]: " + why + "; the row is left out");
            continue;
        }
        kept.push_back(row);
    }
    allSkillConfigs = std::move(kept);
    for (SkillConfig& config : allSkillConfigs) {
        // The address of the vector's own element is stored. Adding or removing rows later would
        // leave dangling pointers here and in the candidate list until LoadDict runs again.
        skillConfigDict[config.Skill()] = &config;
        if (!SkillSelectManager::CheckSkillLevelMax(config)) notMaxLevelConfigList.push_back(&config);
    }
}

SkillConfig* SkillSelectConfig::GetSkillConfig(SkillName name) {
    auto it = skillConfigDict.find(name);
    if (it != skillConfigDict.end()) return it->second;
    engine::Log::Error("没有" + SkillNameText(name) + "对应的技能配置!");
    return nullptr;
}

// Keeps the candidate list in step after one skill's level changes, without a full rebuild. The
// list may store the address of the argument, so pass the element of allSkillConfigs itself, not a
// copy.
void SkillSelectConfig::RefreshNotMaxLevelConfig(SkillConfig& config) {
    auto it = std::find_if(notMaxLevelConfigList.begin(), notMaxLevelConfigList.end(),
                           [&](const SkillConfig* c) { return c->Name == config.Name; });
    const bool max = SkillSelectManager::CheckSkillLevelMax(config);
    if (it != notMaxLevelConfigList.end() && max) notMaxLevelConfigList.erase(it);
    if (it == notMaxLevelConfigList.end() && !max) notMaxLevelConfigList.push_back(&config);
}

void SkillGroupConfig::LoadDict() {
    IsInitialized = true;
    groupConfigDict.clear();
    // If two rows name the same group, the later one wins. The pointers refer to elements of
    // allGroupConfigs, which must stay in place.
    for (GroupConfig& group : allGroupConfigs) groupConfigDict[group.Group()] = &group;
}

const PopConfig* LevelPopConfig::GetPopConfig(int level) const {
    // The position in the list decides, not the row's own level field: ten rows serve levels 0 to
    // 9.
    if (level < 0 || level >= static_cast<int>(allSkillLevelPopConfigs.size())) {
        engine::Log::Error("超出当前技能弹出的最大等级");
        return nullptr;
    }
    return &allSkillLevelPopConfigs[level];
}

bool LevelPopConfig::TryGetSpecificLevelSkill(int level, std::vector<int>& names) const {
    const PopConfig* pop = GetPopConfig(level);
    // On false the names are left untouched. An ordinary level and one past the end give the same
    // answer, though the latter has also logged an error.
    if (!pop || !pop->isSpecific) return false;
    names = pop->skillNames;
    return true;
}

// [SECTION] saved levels

void to_json(nlohmann::json& j, const SkillSelectData& d) { j = nlohmann::json{{"Level", d.Level}}; }
void from_json(const nlohmann::json& j, SkillSelectData& d) {
    // A record without the key keeps the level it already had, 0 for a fresh one.
    if (j.contains("Level")) d.Level = j.at("Level").get<int>();
}

SkillSelectDataModel& SkillSelectDataModel::Current() {
    // Player levels count from 1 and restaurant names from 0, so level 1 uses name 0. The model is
    // looked up on each call, so the answer follows the player to another restaurant; do not keep
    // the reference across a level change.
    return ModelManager::GetModel<SkillSelectDataModel>(RestaurantSystem::RestaurantName(PlayerFacts::Level() - 1));
}

void SkillSelectDataModel::Save() {
    // Writes just the records requested so far; the others were never loaded and cannot have
    // changed in this model.
    for (auto& [name, record] : skillSelectDataDict_) DataToJson(SKILL_DATA_KEY + SkillNameText(name), record);
}

SkillSelectData& SkillSelectDataModel::GetData(SkillName name) {
    // Loads the record on a miss and caches it. The returned reference stays valid while other
    // skills are added, because std::map does not move its elements, and changes made through it
    // reach storage only with SaveData or Save.
    auto it = skillSelectDataDict_.find(name);
    if (it == skillSelectDataDict_.end())
        it = skillSelectDataDict_.emplace(name, JsonToData<SkillSelectData>(SKILL_DATA_KEY + SkillNameText(name))).first;
    return it->second;
}

void SkillSelectDataModel::SaveData(SkillName name) { DataToJson(SKILL_DATA_KEY + SkillNameText(name), GetData(name)); }

// [SECTION] the manager

CurrencyAction<SkillName>& SkillSelectManager::OnSkillUpgrade() {
    // One action for the whole process, created on first use. It passes the skill alone, so
    // listeners query the level or value themselves.
    static CurrencyAction<SkillName> action;
    return action;
}

SkillSelectConfig& SkillSelectManager::GetSkillSelectConfig() { return Config::GetCurrentLevelConfig().SkillSelectConfig(); }
SkillGroupConfig& SkillSelectManager::GetSkillGroupConfig() { return Config::GetCurrentLevelConfig().SkillGroupConfig(); }
LevelPopConfig& SkillSelectManager::GetLevelPopConfig() { return Config::GetCurrentLevelConfig().LevelPopConfig(); }

bool SkillSelectManager::CheckSkillLevelMax(const SkillConfig& config) {
    // Uses >= so that a saved level above the configured maximum, as after MaxLevel is lowered,
    // also counts as finished. A skill with MaxLevel 0 is never a candidate at level 0.
    return GetSkillCurrentData(config.Skill()).Level >= config.MaxLevel;
}

SkillSelectData& SkillSelectManager::GetSkillCurrentData(SkillName name) { return SkillSelectDataModel::Current().GetData(name); }

double SkillSelectManager::GetSkillCurrentValue(SkillName name) { return GetSkillValue(name, GetSkillCurrentData(name).Level); }

double SkillSelectManager::GetSkillValue(SkillName name, int level) {
    const SkillConfig* config = GetSkillSelectConfig().GetSkillConfig(name);
    return config ? GetSkillValue(*config, level) : 0;
}

double SkillSelectManager::GetSkillValue(const SkillConfig& config, int level) {
    // Out-of-range levels are clamped: with MaxLevel 5, level 7 logs an error and yields the value
    // of level 5, while -1 quietly yields that of level 0.
    if (level > config.MaxLevel) {
        engine::Log::Error(LevelError(config));
        level = config.MaxLevel;
    }
    level = std::max(level, 0);
    return level < static_cast<int>(config.SkillLevelConfigList.size()) ? config.SkillLevelConfigList[level].Value : 0;
}

double SkillSelectManager::GetSkillCurrentCost(SkillName name) { return GetSkillCost(name, GetSkillCurrentData(name).Level); }

double SkillSelectManager::GetSkillCost(SkillName name, int level) {
    const SkillConfig* config = GetSkillSelectConfig().GetSkillConfig(name);
    return config ? GetSkillCost(*config, level) : 0;
}

double SkillSelectManager::GetSkillCost(const SkillConfig& config, int level) {
    // The price is stored with the level it leads to, so the cost at level 2 is the Money of entry
    // 3. At MaxLevel 5 the next entry would be 6; that logs an error and returns the price of
    // entry 5, so check for the maximum before showing a cost.
    int next = std::max(level + 1, 0);
    if (next > config.MaxLevel) {
        engine::Log::Error(LevelError(config));
        next = config.MaxLevel;
    }
    return next < static_cast<int>(config.SkillLevelConfigList.size()) ? config.SkillLevelConfigList[next].Money : 0;
}

// Raises the saved level and publishes the change. No money is taken here and the cash total is
// not updated; both are left to the caller.
void SkillSelectManager::UpgradeSkill(SkillConfig* config, int upgradeLevel) {
    if (!config) {
        engine::Log::Error("当前技能是空技能！");
        return;
    }
    if (CheckSkillLevelMax(*config)) {
        engine::Log::Error("当前技能" + SkillNameText(config->Skill()) + "已经满级了！不能再升级了!");
        return;
    }
    SkillSelectData& data = GetSkillCurrentData(config->Skill());
    const int old = data.Level;
    // Limited at both ends: from level 4 with MaxLevel 5, a request for 3 gives level 5 and adds 1
    // to the total below, not 3. A negative request counts as 0.
    data.Level = std::min(old + std::max(upgradeLevel, 0), config->MaxLevel);
    SetTotalSkillLevelUpCount(TotalSkillLevelUpCount() + (data.Level - old));
    SkillSelectDataModel::Current().SaveData(config->Skill());
    Project::Analytics::Analytics::LogEvent("SkillUpgrade_UpgradeSkill", {{"GameLevel", PlayerFacts::Level()},
                                                                          {"Star", PlayerFacts::StarText()},
                                                                          {"Level", data.Level}});
    // Runs after the level is changed and before the announcements, so a listener that asks for a
    // new offer no longer finds a skill that has just reached its maximum.
    GetSkillSelectConfig().RefreshNotMaxLevelConfig(*config);
    OnSkillUpgrade().Invoke(config->Skill());
    EventCenter::Invoke<SkillName>("Task_OnSkillUpgrade", config->Skill());
}

std::vector<SkillConfig*> SkillSelectManager::GetRamdomMemberList(const std::vector<SkillConfig*>& list, int count) {
    // Shuffling a copy keeps the configuration's candidate list in its own order.
    std::vector<SkillConfig*> copy = list;
    auto& random = engine::Random::Engine();
    for (size_t i = copy.size(); i >= 2; --i) {
        // Position i - 1 swaps with a random one from 0 up to and including itself, which makes
        // every order equally likely.
        const size_t k = std::uniform_int_distribution<size_t>(0, i - 1)(random);
        std::swap(copy[i - 1], copy[k]);
    }
    // A negative count, or one not below the list's size, returns the whole shuffled list.
    if (count >= 0 && static_cast<size_t>(count) < copy.size()) copy.resize(static_cast<size_t>(count));
    return copy;
}

std::optional<std::vector<SkillConfig*>> SkillSelectManager::GetRandomSkillConfig(int count) {
    std::vector<SkillConfig*> picked = GetRamdomMemberList(GetSkillSelectConfig().GetNotMaxLevelConfigList(), count);
    // Also true when count is 0, so nullopt means that nothing was picked.
    if (picked.empty()) {
        engine::Log::Info("没有未满级的技能了");
        return std::nullopt;
    }
    for (const SkillConfig* config : picked) engine::Log::Info(SkillNameText(config->Skill()));
    return picked;
}

// Slot i takes names[i] if that skill is still a candidate, else a random one. For names {10003,
// 10006}, count 3 and 10003 at its maximum, slot 0 is random, slot 1 is 10006 unless slot 0
// already drew it, and slot 2 is random.
std::vector<SkillConfig*> SkillSelectManager::GetSpecificSkillConfig(int count, const std::vector<int>& names) {
    std::vector<SkillConfig*> copy = GetSkillSelectConfig().GetNotMaxLevelConfigList();
    std::vector<SkillConfig*> result;
    auto& random = engine::Random::Engine();
    for (int i = 0; i < count; ++i) {
        // With no candidates left the remaining slots stay unfilled, so the result can be shorter
        // than count.
        if (copy.empty()) continue;
        auto pick = copy.end();
        if (i < static_cast<int>(names.size()))
            pick = std::find_if(copy.begin(), copy.end(), [&](const SkillConfig* c) { return c->Name == names[static_cast<size_t>(i)]; });
        if (pick == copy.end())
            pick = copy.begin() + static_cast<std::ptrdiff_t>(std::uniform_int_distribution<size_t>(0, copy.size() - 1)(random));
        result.push_back(*pick);
        // Removing the pick from the working copy is what prevents the same skill from being
        // offered twice.
        copy.erase(pick);
    }
    return result;
}

std::vector<SkillConfig*> SkillSelectManager::GetOfferSkills(int expLevel, int count) {
    std::vector<int> names;
    // An experience level beyond the offer table also falls through to the random draw.
    if (GetLevelPopConfig().TryGetSpecificLevelSkill(expLevel, names)) return GetSpecificSkillConfig(count, names);
    return GetRandomSkillConfig(count).value_or(std::vector<SkillConfig*>{});
}

std::string SkillSelectManager::GetCurrentConvertDespection(const SkillConfig& config, int upgradeLevel) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar; (bar = config.Description.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(config.Description.substr(start, bar - start));
    // The text after the last bar is added separately, so a description without a bar still gives
    // one part.
    parts.push_back(config.Description.substr(start));
    if (CheckSkillLevelMax(config)) return "MAX";
    // Shows the value after the upgrade, not the present one. "Speed +|!" with value 2.5 and
    // isPercent becomes "Speed +2.5%!"; without a bar the value goes at the end.
    const double value = GetSkillValue(config, GetSkillCurrentData(config.Skill()).Level + upgradeLevel);
    const std::string text = GeneralNumber(value) + (config.isPercent ? "%" : "");
    if (parts.size() < 2) return config.Description + text;
    return parts[0] + text + parts[1];
}

double SkillSelectManager::TotalSkillCashSpend() {
    try {
        // The total is stored as text to keep it a double. std::stod throws on text that is no
        // number or out of range, and the total then reads as 0.
        return std::stod(PlayerPrefs::GetString(TOTAL_CASH_KEY, "0"));
    } catch (const std::exception&) {
        return 0;
    }
}

void SkillSelectManager::SetTotalSkillCashSpend(double value) { PlayerPrefs::SetString(TOTAL_CASH_KEY, GeneralNumber(value)); }
int SkillSelectManager::TotalSkillLevelUpCount() { return PlayerPrefs::GetInt(TOTAL_COUNT_KEY, 0); }
void SkillSelectManager::SetTotalSkillLevelUpCount(int value) { PlayerPrefs::SetInt(TOTAL_COUNT_KEY, value); }

void SkillSelectManager::ReapplyAll() {
    const SceneVariablesConfig& level = Config::GetCurrentLevelConfig();
    if (!level.skillSelectConfig.IsSet()) return;
    // Skills at level 0 are announced too, so listeners also receive their starting values.
    for (const SkillConfig& config : GetSkillSelectConfig().allSkillConfigs) OnSkillUpgrade().Invoke(config.Skill());
}

namespace {
// Marks an application whose run report lists the skills.
struct SkillReport {};
}  // namespace

void SkillSelectManager::AddReport() {
    engine::Application& app = engine::Application::Current();
    // The marker service belongs to the application, so a second call there adds no second
    // provider.
    if (app.TryGetService<SkillReport>()) return;
    app.SetService<SkillReport>(std::make_shared<SkillReport>());
    // The provider captures nothing and reads levels when the report is built, so it shows
    // progress made after registration.
    engine::RunReport::Current().AddProvider([](engine::Json& report) {
        // Per restaurant, the skills bought there (levels above 0), by member name.
        engine::Json levels = engine::Json::object();
        for (int number = 1; number <= Config::MaxLevel(); ++number) {
            const SceneVariablesConfig* found = nullptr;
            try {
                found = &Config::GetLevelConfig(static_cast<RestaurantSystem::Restaurant>(number));
            } catch (const std::exception&) {
                continue;  // a level shipped without its configuration has no skills
            }
            const SceneVariablesConfig& level = *found;
            if (!level.skillSelectConfig.IsSet()) continue;
            const std::string restaurant = RestaurantSystem::RestaurantName(number - 1);
            // Each restaurant's model is fetched by name, because the manager's own queries see
            // only the current restaurant.
            auto& model = ModelManager::GetModel<SkillSelectDataModel>(restaurant);
            engine::Json bought = engine::Json::object();
            for (const SkillConfig& config : level.skillSelectConfig.Get().allSkillConfigs)
                if (const int got = model.GetData(config.Skill()).Level; got > 0) bought[SkillNameText(config.Skill())] = got;
            if (!bought.empty()) levels[restaurant] = bought;
        }
        report["progression"]["skillLevels"] = levels;
        report["progression"]["expLevel"] = SkillExpSystem::ExperienceSystem::CurrentLevel();
    });
}

}  // namespace SkillSelectSystem
