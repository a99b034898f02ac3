#pragma once
// The offer to call the take-away customer now for a video, shown by the HUD's take-away button while
// the customer is still on its way. Its free and gem buttons grant nothing.
#include <string>

#include "engine/data/Reflection.h"
#include "game/liveops/RVItemBase.h"

class RVItem_TakeOutCustomer : public RVItemBase {
public:
    std::string Title;

    RVItem_TakeOutCustomer() { itemType = RVItemType::TakeOutCustomer; }

    std::string GetTitle() override { return Title; }
    std::string GetEffectText() override { return "Bring Delivery Now!"; }
    std::string GetRvEffectText() override { return "Skip Wait"; }
    std::string GetGeneralEffectText() override { return ""; }
    std::string GetGemEffectText() override { return std::to_string(GemCount); }
    // Ends the customer's wait to come in (none in the level: nothing to call), then counts the video.
    void GetRVReward() override;
    void GetGeneralReward() override {}
    void GetGemReward() override {}

    static void Reflect(engine::Fields<RVItem_TakeOutCustomer>& f) {
        ReflectBase(f);
        f.Field("Title", &RVItem_TakeOutCustomer::Title);
    }
};
