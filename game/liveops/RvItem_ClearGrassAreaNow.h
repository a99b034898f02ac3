#pragma once
// The offer to clear a grass zone at once for a video; the zone that makes the offer sets itself as
// `grassArea`. Its free and gem buttons grant nothing.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/liveops/RVItemBase.h"

class GrassArea;

class RvItem_ClearGrassAreaNow : public RVItemBase {
public:
    std::string Title;
    engine::Ref<GrassArea> grassArea;

    RvItem_ClearGrassAreaNow() { itemType = RVItemType::ClearGrassAreaNow; }

    std::string GetTitle() override { return Title; }
    std::string GetEffectText() override { return "Mow the lawn immediately!"; }
    std::string GetRvEffectText() override { return "FREE"; }
    std::string GetGeneralEffectText() override { return ""; }
    std::string GetGemEffectText() override { return std::to_string(GemCount); }
    // Clears the zone (a zone clean meanwhile stays as it is), then counts the video.
    void GetRVReward() override;
    void GetGeneralReward() override {}
    void GetGemReward() override {}

    static void Reflect(engine::Fields<RvItem_ClearGrassAreaNow>& f) {
        ReflectBase(f);
        f.Field("Title", &RvItem_ClearGrassAreaNow::Title);
    }
};
