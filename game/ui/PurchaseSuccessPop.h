#pragma once
// The popup listing what the player just got, one row per reward. The caller fills it and then
// plays its opening; OK plays the closing and closes it.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "game/framework/UIBase.h"
#include "game/liveops/RewardUIItemInfo.h"
#include "game/ui/RewardUIItem.h"

class PurchaseSuccessPop : public UIBase {
public:
    engine::Ref<engine::SceneObject> panelRoot;
    std::vector<engine::Ref<RewardUIItem>> rewardItems;
    engine::Ref<engine::Button> btn_ok;
    std::string gem_Icon;

    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    // Row i from info i; rows past the infos hidden, infos past the rows ignored.
    PurchaseSuccessPop& Initialize(const std::vector<RewardUIItemInfo>& infos);
    PurchaseSuccessPop& Initialize(const RewardUIItemInfo& info);
    PurchaseSuccessPop& InitializeGem(int gemCount);
    // Scales the panel in, fades each shown row in turn, then scales the OK button in.
    void Play();
    // The number of rows the last Play faded in.
    int FadedRows() const { return fadedRows_; }
    void OnOkClick();

    static void Reflect(engine::Fields<PurchaseSuccessPop>& f) {
        ReflectBase(f);
        f.Field("panelRoot", &PurchaseSuccessPop::panelRoot)
            .Field("rewardItems", &PurchaseSuccessPop::rewardItems)
            .Field("btn_ok", &PurchaseSuccessPop::btn_ok)
            .Field("gem_Icon", &PurchaseSuccessPop::gem_Icon);
    }

protected:
    void PlayClosing(bool closeAtEnd);

    engine::Sequence seq_;
    int clickId_ = -1;
    int fadedRows_ = 0;
};
