#pragma once
// The take-away order: the ordered food, how much of it the customer holds, and once the order is
// complete a cash claim (the cash-box row of the star count rounded down to tens) or twice that by
// video. Opened while the player stands at the take-away customer; the player keeps walking, and
// walking away closes it.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/ui/Button_RV.h"

class TakeOutPanel : public UIBase {
public:
    engine::Ref<engine::Image> foodIcon_img;
    engine::Ref<engine::Text> foodCount_txt;
    engine::Ref<engine::Text> moneyCount_txt;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::SceneObject> panelBase;
    engine::Ref<engine::SceneObject> btnGroup;
    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Button> generalGet_Btn;
    engine::Ref<Button_RV> btn_rv;
    double rewardMoneyValue = 0;
    bool canUpdate = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    // The cash-box row of the take-away reward: (stars / 10) × 10 below the row count, else the last.
    static size_t RewardRowIndex(int starCount, size_t rowCount);
    void ClickGeneralGet();
    void ClickRVGet();
    void Close();

    static void Reflect(engine::Fields<TakeOutPanel>& f) {
        ReflectBase(f);
        f.Field("foodIcon_img", &TakeOutPanel::foodIcon_img)
            .Field("foodCount_txt", &TakeOutPanel::foodCount_txt)
            .Field("moneyCount_txt", &TakeOutPanel::moneyCount_txt)
            .Field("fill", &TakeOutPanel::fill)
            .Field("panelBase", &TakeOutPanel::panelBase)
            .Field("btnGroup", &TakeOutPanel::btnGroup)
            .Field("btn_close", &TakeOutPanel::btn_close)
            .Field("generalGet_Btn", &TakeOutPanel::generalGet_Btn)
            .Field("btn_rv", &TakeOutPanel::btn_rv);
    }

private:
    // Pays once per showing, and only for a complete order.
    void Claim(double multiple, const char* source);

    int closeClickId_ = -1;
    int getClickId_ = -1;
    bool claimed_ = false;
};
