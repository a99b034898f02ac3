#pragma once
// The mowing bot's offer: a video (or gems) sets the bot mowing the floor grass for its working time;
// the free button hands the player the hand mower instead. The floor-grass cycle opens it.
#include <string>

#include "engine/data/Reflection.h"
#include "game/liveops/RVItemBase.h"

class RvItem_CutGrassBot : public RVItemBase {
public:
    std::string Title;

    RvItem_CutGrassBot() { itemType = RVItemType::CutGrassBot; }

    std::string GetTitle() override { return Title; }
    // The bot's working time in whole minutes.
    std::string GetEffectText() override;
    std::string GetRvEffectText() override { return "Automatic"; }
    std::string GetGeneralEffectText() override { return "Use Manually!"; }
    std::string GetGemEffectText() override { return std::to_string(GemCount); }
    // Starts the bot on a new timer, then counts the video.
    void GetRVReward() override;
    void GetGeneralReward() override;
    void GetGemReward() override { GetRVReward(); }

    static void Reflect(engine::Fields<RvItem_CutGrassBot>& f) {
        ReflectBase(f);
        f.Field("Title", &RvItem_CutGrassBot::Title);
    }
};
