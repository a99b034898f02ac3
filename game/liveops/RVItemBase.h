#pragma once
// One rewarded-video offer: its texts, prices, ad placement and source, and what it grants when taken
// by video, by gems or by the free button. The offer dialog shows any offer and calls back into it.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class RVItemBase : public engine::Component {
public:
    enum class RVItemType : int32_t {
        CashBox = 0,
        Bike = 1,
        PopGetMoney = 2,
        PopGetGem = 3,
        AddLevelExp = 4,
        CutGrassBot = 5,
        TakeOutCustomer = 6,
        ClearGrassAreaNow = 7,
        IncreaseCapacity = 8,
        Scooter = 9
    };

    std::string RVKey;     // the ad placement the video button sends
    std::string RVSource;  // set by the caller before the offer is shown
    RVItemType itemType = RVItemType::CashBox;
    std::string Icon, backGround;  // sprites
    double MoneyCost = 0;
    int GemCount = 0;

    virtual float GetRewardDuration() { return 0; }  // seconds; 0 shows no duration
    virtual std::string GetTitle() = 0;
    virtual std::string GetRvEffectText() = 0;
    virtual std::string GetGemEffectText() = 0;
    virtual std::string GetGeneralEffectText() = 0;
    virtual std::string GetIcon() { return Icon; }
    virtual std::string GetBackground() { return backGround; }
    virtual void GetRVReward() = 0;
    virtual void GetGeneralReward() = 0;
    virtual void GetGemReward() = 0;
    virtual std::string GetEffectText() = 0;

    template <class T>
    static void ReflectBase(engine::Fields<T>& f) {
        f.Field("RVKey", &RVItemBase::RVKey)
            .Field("RVSource", &RVItemBase::RVSource)
            .Field("itemType", &RVItemBase::itemType)
            .Field("Icon", &RVItemBase::Icon)
            .Field("backGround", &RVItemBase::backGround)
            .Field("MoneyCost", &RVItemBase::MoneyCost)
            .Field("GemCount", &RVItemBase::GemCount);
    }

protected:
    // "Task_OnPlayerGetRvProps" with the kind, at the end of every video reward.
    void RaiseGotRvProps();
};

// The buttons an offer dialog shows, as bits that add up.
struct RVItemPanelConfig {
    enum PopPanelNeed : int32_t { None = 0, Money = 1, Gem = 2, RV = 4, General = 8 };
    int32_t panelNeed = None;

    RVItemPanelConfig() = default;
    explicit RVItemPanelConfig(int32_t need) : panelNeed(need) {}
    bool Has(PopPanelNeed flag) const { return (panelNeed & flag) != 0; }
};
