#pragma once
// The dialog in which an investor speaks his lines one at a time; after the last one he pays his gift
// and leaves. Each line waits 2 s before the move-on button shows.
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/task/Routines.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"

class Investor;

class InvestorPanel : public UIBase {
public:
    engine::Ref<engine::Text> showTxt;
    engine::Ref<engine::SceneObject> panelBase;
    engine::Ref<engine::Button> getBtn;
    int curTextIdx = 0;

    void OnEnable() override;
    void OnDisable() override;

    void InitPanel(Investor& investor);
    void ShowText(int index);
    void SetGetBtnActive();
    void OnGetBtnClick();
    void GetReward();
    void Close();
    // The gift into the wallet (saved at once) with its gain pop and sound.
    static void PayGift(Investor& investor);

    static void Reflect(engine::Fields<InvestorPanel>& f) {
        ReflectBase(f);
        f.Field("showTxt", &InvestorPanel::showTxt).Field("panelBase", &InvestorPanel::panelBase).Field("getBtn", &InvestorPanel::getBtn);
    }

private:
    engine::Ref<Investor> investor_;
    int clickId_ = -1;
    engine::RoutineHandle pending_;
};
