#pragma once
// The per-restaurant skills: each level's scene configuration lists its skills (a value and a price per
// skill level), their groups for the skill dialog and the level-up offer table. Levels are kept per
// restaurant, bought one at a time, and every level gained is announced through
// SkillSelectManager::OnSkillUpgrade, which the stat handles, the staff and the processing tables hear.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/Reflection.h"
#include "game/framework/CurrencyAction.h"
#include "game/framework/ModelBase.h"

namespace SkillSelectSystem {

// The member names are part of saved keys, video sources and analytics parameters.
enum class SkillName : int {
    NULL_ = -1,
    系统营收增加 = 10001,
    系统营收增加概率 = 10002,
    玩家移动速度 = 10003,
    玩家搬运容量 = 10004,
    玩家获取数量概率 = 10005,
    厨师制作速度 = 10006,
    厨师一次性完成制作概率 = 10007,
    厨师提升料理品质概率 = 10008,
    玩家搬运速度 = 10009,
    原料生产速度 = 10010,
    服务员移动速度 = 10011,
    服务员搬运上限 = 10012,
    服务员的搬运速度 = 10013,
    玩家打扫卫生速度 = 10014,
    服务员打扫卫生速度 = 10015,
    玩家回收垃圾价格 = 10016,
    服务员回收垃圾价格 = 10017,
    顾客移动速度 = 10018,
    除草机移动速度 = 10019,
    除草机除草范围 = 10020,
    除草机除草时间 = 10021,
};
// "玩家移动速度" for 10003, "NULL" for -1 and for numbers that name no skill.
std::string SkillNameText(SkillName name);

enum class SkillGroupName : int { Player = 0, Assistants = 1, Global = 2, Cookers = 3 };
std::string SkillGroupNameText(SkillGroupName name);

struct SkillLevelConfig {
    int Level = 0;
    double Value = 0;
    double Money = 0;  // the price of reaching this level
    static void Reflect(engine::Fields<SkillLevelConfig>& f);
};

struct SkillConfig {
    int Name = -1;  // a SkillName number
    std::string Title;
    std::string Icon;  // sprite name
    std::string Description;  // may hold one '|' where the value goes
    bool isPercent = false;
    int MaxLevel = 0;
    std::vector<SkillLevelConfig> SkillLevelConfigList;  // MaxLevel + 1 entries, indexed by level

    SkillName Skill() const { return static_cast<SkillName>(Name); }
    static void Reflect(engine::Fields<SkillConfig>& f);
};

class SkillSelectConfig {
public:
    std::vector<SkillConfig> allSkillConfigs;
    std::map<SkillName, SkillConfig*> skillConfigDict;
    std::vector<SkillConfig*> notMaxLevelConfigList;  // the offer candidates
    bool IsInitialized = false;
    std::string assetFile;

    // Checks every row (MaxLevel + 1 level entries with finite values and prices, a known skill, one
    // row per skill): a bad row is logged with the file and left out. Then indexes the rest and lists
    // the skills below their maximum in the current restaurant.
    void LoadDict();
    // Null, after the error "没有{0}对应的技能配置!", for a skill the level does not configure.
    SkillConfig* GetSkillConfig(SkillName name);
    const std::vector<SkillConfig*>& GetNotMaxLevelConfigList() const { return notMaxLevelConfigList; }
    void RefreshNotMaxLevelConfig(SkillConfig& config);

    static void Reflect(engine::Fields<SkillSelectConfig>& f);
};

struct GroupConfig {
    int Name = 0;  // a SkillGroupName number
    std::string Title;
    std::string Icon;
    std::vector<int> skillNames;  // display order
    SkillGroupName Group() const { return static_cast<SkillGroupName>(Name); }
    static void Reflect(engine::Fields<GroupConfig>& f);
};

class SkillGroupConfig {
public:
    std::vector<GroupConfig> allGroupConfigs;
    std::map<SkillGroupName, GroupConfig*> groupConfigDict;
    bool IsInitialized = false;
    std::string assetFile;

    void LoadDict();
    static void Reflect(engine::Fields<SkillGroupConfig>& f);
};

struct PopConfig {
    int level = 0;
    bool isSpecific = false;
    std::vector<int> skillNames;
    static void Reflect(engine::Fields<PopConfig>& f);
};

class LevelPopConfig {
public:
    std::vector<PopConfig> allSkillLevelPopConfigs;  // indexed by experience level
    std::string assetFile;

    // Null, after the error "超出当前技能弹出的最大等级", past the end.
    const PopConfig* GetPopConfig(int level) const;
    bool TryGetSpecificLevelSkill(int level, std::vector<int>& names) const;
    static void Reflect(engine::Fields<LevelPopConfig>& f);
};

struct SkillSelectData {
    int Level = 0;
};
void to_json(nlohmann::json& j, const SkillSelectData& d);
void from_json(const nlohmann::json& j, SkillSelectData& d);

// One restaurant's skill levels, each under the restaurant name + "SkillSelectDataKey" + the skill's
// member name; records load on first request.
class SkillSelectDataModel : public ModelBase {
public:
    static constexpr const char* SKILL_DATA_KEY = "SkillSelectDataKey";
    static SkillSelectDataModel& Current();

    void Save() override;
    void Load() override {}
    SkillSelectData& GetData(SkillName name);
    void SaveData(SkillName name);

private:
    std::map<SkillName, SkillSelectData> skillSelectDataDict_;
};

class SkillSelectManager {
public:
    static constexpr const char* TOTAL_CASH_KEY = "TotalSkillCashSpend";
    static constexpr const char* TOTAL_COUNT_KEY = "TotalSkillLevelUpCount";

    // Raised for every skill level gained and, at level start, once per configured skill.
    static CurrencyAction<SkillName>& OnSkillUpgrade();

    static SkillSelectConfig& GetSkillSelectConfig();
    static SkillGroupConfig& GetSkillGroupConfig();
    static LevelPopConfig& GetLevelPopConfig();
    static SkillSelectDataModel& GetSkillSelectDataModel() { return SkillSelectDataModel::Current(); }

    static bool CheckSkillLevelMax(const SkillConfig& config);
    static SkillSelectData& GetSkillCurrentData(SkillName name);
    static double GetSkillCurrentValue(SkillName name);
    static double GetSkillValue(SkillName name, int level);
    static double GetSkillValue(const SkillConfig& config, int level);
    static double GetSkillCurrentCost(SkillName name);
    static double GetSkillCost(SkillName name, int level);
    static double GetSkillCost(const SkillConfig& config, int level);
    static void UpgradeSkill(SkillConfig* config, int upgradeLevel);

    static std::optional<std::vector<SkillConfig*>> GetRandomSkillConfig(int count);
    static std::vector<SkillConfig*> GetSpecificSkillConfig(int count, const std::vector<int>& names);
    static const PopConfig* GetSkillPopConfig(int level) { return GetLevelPopConfig().GetPopConfig(level); }
    // The three options of the level-up offer for an experience level: its specific skills when the
    // entry says so, else random candidates; empty when nothing is left to offer.
    static std::vector<SkillConfig*> GetOfferSkills(int expLevel, int count = 3);
    static std::string GetCurrentConvertDespection(const SkillConfig& config, int upgradeLevel);

    static double TotalSkillCashSpend();
    static void SetTotalSkillCashSpend(double value);
    static int TotalSkillLevelUpCount();
    static void SetTotalSkillLevelUpCount(int value);

    // Raises OnSkillUpgrade once for every configured skill of the level, at its saved level.
    static void ReapplyAll();
    // Adds, once per application, the skill levels and the experience level to the run report's
    // "progression" object.
    static void AddReport();

    // Fisher-Yates on a copy, first `count` entries; empty for an empty list.
    static std::vector<SkillConfig*> GetRamdomMemberList(const std::vector<SkillConfig*>& list, int count);
};

}  // namespace SkillSelectSystem
