#pragma once
// The base of the buttons that pay for something (cash, tokens) or get it by a ticket or a video.
// A dialog never pays itself: it adds its grant routine to GetRewardEvent while it is active and
// grants when the event fires.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "game/framework/CurrencyAction.h"

class RewardButtonBase : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    // Raised after a successful payment or video.
    CurrencyAction<> GetRewardEvent;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnBtnClick() = 0;

    template <class T>
    static void ReflectBase(engine::Fields<T>& f) {
        f.Field("button", &RewardButtonBase::button);
    }

private:
    int clickId_ = -1;
    int64_t clickFrame_ = -1;  // the frame of the last click taken; one click a frame
};
