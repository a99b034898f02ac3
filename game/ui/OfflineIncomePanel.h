#pragma once
// The offline-income dialog: what the restaurant earned while the player was away, the capped
// minutes, the rate per minute; claim once (shown after a short delay), or twice for a ticket or a
// video. It pays once per showing and holds the player while open.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"

class OfflineIncomeManager;

class OfflineIncomePanel : public UIBase {
public:
    std::string OfflineIncomeRVKey;  // the placement and source of its video
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;
    engine::Ref<engine::Text> txt_earningMoneyValue;
    engine::Ref<engine::Button> btn_Get_Money;
    engine::Ref<engine::Button> btn_Get_RV;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::SceneObject> ticketRoot;
    engine::Ref<engine::SceneObject> rvRoot;
    engine::Ref<engine::Text> txt_OfflineMaxHour;
    engine::Ref<engine::Text> txt_OfflineMinHour;
    engine::Ref<engine::Text> txt_OfflineEarnRate;
    engine::Ref<OfflineIncomeManager> offmanger;
    double getTotalIncome = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    void ClickGet();
    void ClickRV();
    void ClickClose();
    void OnWatchOfflineRVSuccess(std::string key);

    // The minutes away as shown: whole minutes, from 0 up to the cap of maxHour hours.
    static int64_t ShownMinutes(int64_t secondsAway, int maxHour);

    static void Reflect(engine::Fields<OfflineIncomePanel>& f) {
        ReflectBase(f);
        f.Field("OfflineIncomeRVKey", &OfflineIncomePanel::OfflineIncomeRVKey)
            .Field("bg", &OfflineIncomePanel::bg)
            .Field("panelRect", &OfflineIncomePanel::panelRect)
            .Field("txt_earningMoneyValue", &OfflineIncomePanel::txt_earningMoneyValue)
            .Field("btn_Get_Money", &OfflineIncomePanel::btn_Get_Money)
            .Field("btn_Get_RV", &OfflineIncomePanel::btn_Get_RV)
            .Field("btn_Close", &OfflineIncomePanel::btn_Close)
            .Field("ticketRoot", &OfflineIncomePanel::ticketRoot)
            .Field("rvRoot", &OfflineIncomePanel::rvRoot)
            .Field("txt_OfflineMaxHour", &OfflineIncomePanel::txt_OfflineMaxHour)
            .Field("txt_OfflineMinHour", &OfflineIncomePanel::txt_OfflineMinHour)
            .Field("txt_OfflineEarnRate", &OfflineIncomePanel::txt_OfflineEarnRate);
    }

private:
    void Fill();
    void ShowPlainClaim();
    void SetRequesting(bool requesting);
    void Close();

    engine::Sequence opening_;
    engine::Tween fade_, scale_;
    int getClickId_ = -1, rvClickId_ = -1, closeClickId_ = -1;
    bool listening_ = false;
    bool claimed_ = false;
    bool requesting_ = false;
};
