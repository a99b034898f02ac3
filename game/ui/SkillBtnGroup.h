#pragma once
// The HUD's skill buttons: the mowing bot's countdown and the take-out customer's button with its
// countdown. Both show only when their events say so; the countdown texts change only when the
// whole second does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/task/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SkillBtnGroup : public engine::Component {
public:
    bool cutMachineEnable = false;
    engine::Ref<engine::SceneObject> cutMachineObj;
    engine::Ref<engine::Text> cutMachine_coldDown_txt;
    engine::Ref<engine::SceneObject> cutMachine_Icon;
    int curCutMachineTimer = -1;

    bool takeOutCustomerEnable = false;
    engine::Ref<engine::SceneObject> takeOutCustomerObj;
    engine::Ref<engine::Button> takeOutCustomer_btn;
    engine::Ref<engine::SceneObject> takeOutEnable_img;
    engine::Ref<engine::SceneObject> takeOutDisable_img;
    engine::Ref<engine::Text> takeOutCustomer_coldDown_txt;
    int curTakeOutCustomerTimer = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetCutMachineEnable(bool enable);
    void SetTakeOutCustomerEnable(bool enable);
    void SetTakeOutCustomerBtnActive(bool active);
    void OnTakeOutCustomerBtnClick();
    void SetCustomerBtnEnable();

    static void Reflect(engine::Fields<SkillBtnGroup>& f);

private:
    int clickListener_ = 0;
    engine::RoutineHandle reenable_;
};
