/*
 * Maps identifiers to the exact texts that travel as analytics event names, custom dimensions and
 * parameter names. The struct has no state and no methods: its members are static constexpr
 * pointers to string literals, usable without an instance. Nested structs keep dimensions and
 * parameters apart from events, so one identifier can appear in two scopes. Some senders spell the
 * same texts out as literals, so a value changed here does not reach them by itself.
 */
#pragma once
// The names of the analytics events and parameters. The value is what is sent; a few differ from
// the constant's name.

struct AnalyticsPointName {
    static constexpr const char* AddStar = "AddStar";
    static constexpr const char* Build_Complete = "Build_Complete";
    // Sent as "Tutorial_index", while Tutorial_Complete_New below is sent under its own name; look
    // for the text, not the identifier, when matching received events to code.
    static constexpr const char* Tutorial_Complete = "Tutorial_index";
    static constexpr const char* Build_Complete_New = "Build_Complete_New";
    static constexpr const char* Tutorial_Complete_New = "Tutorial_Complete_New";
    // The sent texts of this pair do not share a prefix: "AccmulatedBeat" here,
    // "AccumulatedBeat_Scaled" below, so one prefix filter does not catch both.
    static constexpr const char* AccumulatedHeartBeat = "AccmulatedBeat";
    static constexpr const char* AccumulatedHeartBeat_Scaled = "AccumulatedBeat_Scaled";
    static constexpr const char* Money_Gain = "Money_Gain";
    static constexpr const char* Money_Spend = "Money_Spend";
    static constexpr const char* Gem_Gain = "Gem_Gain";
    static constexpr const char* Gem_Spend = "Gem_Spend";
    static constexpr const char* Ticket_Gain = "Ticket_Gain";
    static constexpr const char* Ticket_Spend = "Ticket_Spend";
    static constexpr const char* Token_Gain = "Token_Gain";
    static constexpr const char* Token_Spend = "Token_Spend";
    static constexpr const char* NoCoin = "NoCoin";
    static constexpr const char* NoGem = "NoGem";
    static constexpr const char* NoToken = "NoToken";
    static constexpr const char* RV_Complete = "RV_Complete";
    static constexpr const char* RV_Click = "RV_Click";
    static constexpr const char* RV_PaidComplete = "RV_PaidComplete";
    static constexpr const char* RV_TotalCount = "RV_TotalCount";
    static constexpr const char* RVPopPanel_Show = "RVPopPanel_Show";
    static constexpr const char* Shop_Enter = "Shop_Enter";
    static constexpr const char* SkillUpgradeUI_Enter = "SkillUpgradeUI_Enter";
    // The text drops the "UI" that SkillUpgradeUI_Enter keeps, so a filter on "SkillUpgradeUI"
    // finds only the enter event.
    static constexpr const char* SkillUpgradeUI_UpgradeSkill = "SkillUpgrade_UpgradeSkill";
    // Sent shortened, as "TreeSkillUI_Upgrade".
    static constexpr const char* TreeSkillUI_UpgradeSkill = "TreeSkillUI_Upgrade";
    static constexpr const char* TreeSkillUI_Enter = "TreeSkillUI_Enter";
    static constexpr const char* Player_TakeFood = "Player_TakeFood";
    static constexpr const char* Player_Cash = "Player_Cash";
    static constexpr const char* Player_TakeMoney = "Player_TakeMoney";
    static constexpr const char* Quest_GetReward = "Quest_GetReward";
    static constexpr const char* User_UniqueID = "User_UniqueID";
    // NetworkDetectionPanel passes this text and the closing one as literals; renaming either
    // means changing both places.
    static constexpr const char* NetworkPanelOpen = "NetworkPanelOpen";
    static constexpr const char* NetworkPanelClose = "NetworkPanelClose";
    static constexpr const char* OnCostLabelShow = "OnCostLabelShow";
    static constexpr const char* OnSkillPanelShow = "OnSkillPanelShow";
    static constexpr const char* OnSkillSelectComplete = "OnSkillSelectComplete";
    static constexpr const char* AddExpLevel = "AddExpLevel";
    static constexpr const char* AddManualCutGrassCount = "AddManualCutGrassCount";
    // FPSLogger uses this text as a literal twice, for the event and for one of its parameters.
    static constexpr const char* AverageFPS = "AverageFPS";
    static constexpr const char* RateUsStar = "RateUsStar";
    static constexpr const char* OnABTestingInvoke = "OnABTestingInvoke";
    static constexpr const char* OnTaskComplete = "OnTaskComplete";
    static constexpr const char* OnTodayTaskAllComplete = "OnTodayTaskAllComplete";
    static constexpr const char* OnDailyRewardRVGet = "OnDailyRewardRVGet";

    struct CustomDimensions {
        // Same text as the outer RV_Complete event; only the scope tells the dimension from the
        // event.
        static constexpr const char* RV_Complete = "RV_Complete";
        static constexpr const char* Quest_ON = "Quest_ON";
        static constexpr const char* Quest_OFF = "Quest_OFF";
    };

    // The play-statistics parameters.
    struct ParameterName {
        // These names match, in text and order, the literals that GameRecordData::AppendParameters
        // writes, so both lists have to change together.
        static constexpr const char* RV = "RV";
        static constexpr const char* RV_coin = "RV_coin";
        static constexpr const char* IS = "IS";
        static constexpr const char* total_time = "total_time";
        static constexpr const char* coins = "coins";
        static constexpr const char* skills_coins = "skills_coins";
        static constexpr const char* build_coins = "build_coins";
        static constexpr const char* skin_coins = "skin_coins";
        static constexpr const char* RV_Item = "RV_Item";
        static constexpr const char* RV_Item_Used = "RV_Item_Used";
        static constexpr const char* skill = "skill";
    };
};
