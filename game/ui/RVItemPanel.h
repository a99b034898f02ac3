#pragma once
// The dialog that presents a rewarded-video offer: icon, title, effect line, an optional duration, and
// the buttons the caller's flags ask for. A press runs the offer's matching reward once and closes the
// dialog. It opens as named instances of one template; the template keeps the offers that features
// fetch by kind and fill in before showing them.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/liveops/RVItemBase.h"

class RVItemPanel : public UIBase {
public:
    engine::Ref<engine::CanvasGroup> mask_bg;
    engine::Ref<engine::Image> bg_img;
    engine::Ref<engine::SceneObject> panelRect;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> txt_Title, txt_Effect;
    engine::Ref<engine::SceneObject> durationRoot;
    engine::Ref<engine::Text> txt_duration;
    engine::Ref<engine::Button> btn_close, generalGet_Btn, btn_rv, gemGet_Btn, btn_money;
    engine::Ref<engine::Text> rv_txt, gem_txt, general_txt;
    std::vector<engine::Ref<RVItemBase>> PopRvItemList;
    int needGemCount = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    // The first offer of that kind in the template, or null.
    RVItemBase* GetPopRvItem(RVItemBase::RVItemType type) const;
    // Binds the offer's handlers (and only them) and shows what the flags ask for.
    void InitRVItem(RVItemBase& rvItem, RVItemPanelConfig config);
    // The video (or cash) reward, then closed.
    void GetReward();
    void GeneralGetReward();
    // Spends the offer's gems and grants it; with too few, a toast and nothing granted.
    void GemGetReward();
    // Forgets the video reward and closes this instance by its name.
    void Close();

    static void Reflect(engine::Fields<RVItemPanel>& f) {
        ReflectBase(f);
        f.Field("mask_bg", &RVItemPanel::mask_bg)
            .Field("bg_img", &RVItemPanel::bg_img)
            .Field("panelRect", &RVItemPanel::panelRect)
            .Field("img_icon", &RVItemPanel::img_icon)
            .Field("txt_Title", &RVItemPanel::txt_Title)
            .Field("txt_Effect", &RVItemPanel::txt_Effect)
            .Field("durationRoot", &RVItemPanel::durationRoot)
            .Field("txt_duration", &RVItemPanel::txt_duration)
            .Field("btn_close", &RVItemPanel::btn_close)
            .Field("generalGet_Btn", &RVItemPanel::generalGet_Btn)
            .Field("btn_rv", &RVItemPanel::btn_rv)
            .Field("gemGet_Btn", &RVItemPanel::gemGet_Btn)
            .Field("btn_money", &RVItemPanel::btn_money)
            .Field("rv_txt", &RVItemPanel::rv_txt)
            .Field("gem_txt", &RVItemPanel::gem_txt)
            .Field("general_txt", &RVItemPanel::general_txt)
            .Field("PopRvItemList", &RVItemPanel::PopRvItemList);
    }

private:
    void WatchVideo();

    std::function<void()> getRewardEvent, generalGetRwardEvent, gemGetRewardEvent;
    std::string placement_, source_;
    std::vector<std::pair<engine::Button*, int>> listeners_;
    engine::Tween showTween_;
};
