#pragma once
// The twin of the reward popup that plays its own opening on entry; no system opens it. Its OK
// closes it like the reward popup's.
#include "game/ui/PurchaseSuccessPop.h"

class GetRewardsPop : public PurchaseSuccessPop {
public:
    void OnEnter(Action onComplete) override {
        PurchaseSuccessPop::OnEnter(std::move(onComplete));
        Play();
    }

    static void Reflect(engine::Fields<GetRewardsPop>& f) {
        ReflectBase(f);
        f.Field("panelRoot", &GetRewardsPop::panelRoot).Field("rewardItems", &GetRewardsPop::rewardItems).Field("btn_ok", &GetRewardsPop::btn_ok);
    }
};
