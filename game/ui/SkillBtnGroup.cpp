/*
 * Drives two HUD skill buttons from events and from the timers of the objects behind them. Events
 * set the two enable flags and the visibility, while Update polls the timers and rewrites a text
 * when its number differs from the one last shown. The take-out button has two meanings, chosen by
 * takeOutCustomerEnable: with a customer waiting it moves the camera there, otherwise it opens a
 * video offer.
 */
#include "game/ui/SkillBtnGroup.h"

#include "engine/log/Log.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/framework/CameraController.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/simulation/TakeOutCustomer.h"
#include "game/ui/RVItemPanel.h"
#include "game/stations/TakeOutTable.h"

namespace {

// An unset or destroyed object is skipped, so a template may leave parts out.
void SetShown(engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void WriteTimer(engine::Text* text, int seconds) {
    if (text) text->text = VantoUtility::ToTimeFormat(seconds, VantoUtility::TimeFormatType::Min);
}

}  // namespace

// Each listener added here has its counterpart in OnDisable; the pairs must stay matched, or a
// disabled group would go on receiving events.
void SkillBtnGroup::OnEnable() {
    EventCenter::AddListener<bool>("OnCutBotAISetEnable", this, &SkillBtnGroup::SetCutMachineEnable);
    EventCenter::AddListener<bool>("OnTakeOutCustomerEnable", this, &SkillBtnGroup::SetTakeOutCustomerEnable);
    EventCenter::AddListener<bool>("OnTakeOutCustomerBtnActive", this, &SkillBtnGroup::SetTakeOutCustomerBtnActive);
    if (engine::Button* b = takeOutCustomer_btn.Get()) clickListener_ = b->AddClickListener([this] { OnTakeOutCustomerBtnClick(); });
}

void SkillBtnGroup::OnDisable() {
    EventCenter::RemoveListener<bool>("OnCutBotAISetEnable", this, &SkillBtnGroup::SetCutMachineEnable);
    EventCenter::RemoveListener<bool>("OnTakeOutCustomerEnable", this, &SkillBtnGroup::SetTakeOutCustomerEnable);
    EventCenter::RemoveListener<bool>("OnTakeOutCustomerBtnActive", this, &SkillBtnGroup::SetTakeOutCustomerBtnActive);
    if (engine::Button* b = takeOutCustomer_btn.Get()) b->RemoveClickListener(clickListener_);
    clickListener_ = 0;
}

void SkillBtnGroup::Update() {
    if (cutMachineEnable)
        if (InLoopGrassManager* grass = InLoopGrassManager::Instance(); grass && grass->aiCleanTimer != curCutMachineTimer) {
            // The cached number starts at -1, so a first timer value of 0 or more is written.
            curCutMachineTimer = grass->aiCleanTimer;
            WriteTimer(cutMachine_coldDown_txt.Get(), curCutMachineTimer);
        }
    if (TakeOutCustomer* customer = TakeOutCustomer::Instance()) {
        // One text serves two countdowns: the time the customer will still wait for food once it
        // is there, and the time until it comes before that. When the flag flips from, say, 5 to
        // 90, the numbers differ and the text follows in the next Update.
        const int timer = takeOutCustomerEnable ? customer->waitForFoodTimer : customer->waitForEnterTimer;
        if (timer != curTakeOutCustomerTimer) {
            curTakeOutCustomerTimer = timer;
            WriteTimer(takeOutCustomer_coldDown_txt.Get(), timer);
        }
    }
}

void SkillBtnGroup::SetCutMachineEnable(bool enable) {
    cutMachineEnable = enable;
    SetShown(cutMachineObj, enable);
}

void SkillBtnGroup::SetTakeOutCustomerEnable(bool enable) {
    takeOutCustomerEnable = enable;
    // The button is shown in both states, since it is also useful before the customer arrives;
    // only the two pictures swap.
    SetShown(takeOutCustomerObj, true);
    SetShown(takeOutEnable_img, enable);
    SetShown(takeOutDisable_img, !enable);
    // A change of state ends the lock that a click may have set, without waiting for the delayed
    // call.
    if (engine::Button* b = takeOutCustomer_btn.Get()) b->interactable = true;
}

// Changes visibility only: takeOutCustomerEnable stays, so the countdown goes on behind a hidden
// button and is right when it shows again.
void SkillBtnGroup::SetTakeOutCustomerBtnActive(bool active) { SetShown(takeOutCustomerObj, active); }

void SkillBtnGroup::OnTakeOutCustomerBtnClick() {
    if (takeOutCustomerEnable) {
        // A waiting customer: show the player where, once, until the shots are over.
        if (engine::Button* b = takeOutCustomer_btn.Get()) b->interactable = false;
        // Missing camera, customer or table only skips its shot; the delayed call below still
        // gives the button back.
        if (auto* camera = Managers::CameraController()) {
            if (auto* customer = TakeOutCustomer::Instance())
                camera->Focus(customer->Owner().GetTransform().Position(), 1, 11);
            if (auto* table = TakeOutTable::Instance()) camera->Focus(table->Owner().GetTransform().Position(), 1, 11);
        }
        // SetTakeOutCustomerEnable can unlock the button while an earlier delay is running. With
        // clicks at 0 and 2, the first call would unlock the button at 3 instead of 5 if it were
        // not stopped.
        reenable_.Stop();
        reenable_ = engine::StartRoutine(*this, VantoUtility::DelayCall(3, [this] { SetCustomerBtnEnable(); }));
        return;
    }
    // The customer is still on its way: offer to call it now for a video.
    UIManager* ui = Managers::TryUI();
    // A missing manager, dialog or offer all end as a null offer, so a single check covers the
    // three.
    RVItemPanel* panel = ui ? ui->OpenUI<RVItemPanel>("TakeOutCustomerRVPanel", false) : nullptr;
    RVItemBase* offer = panel ? panel->GetPopRvItem(RVItemBase::RVItemType::TakeOutCustomer) : nullptr;
    if (!offer) {
        engine::Log::Error("SkillBtnGroup: the offer dialog has no take-away offer");
        return;
    }
    offer->RVSource = "TakeOutCustomer";
    panel->InitRVItem(*offer, RVItemPanelConfig(RVItemPanelConfig::RV));
}

void SkillBtnGroup::SetCustomerBtnEnable() {
    if (engine::Button* b = takeOutCustomer_btn.Get()) b->interactable = true;
}

void SkillBtnGroup::Reflect(engine::Fields<SkillBtnGroup>& f) {
    f.Field("cutMachineObj", &SkillBtnGroup::cutMachineObj)
        .Field("cutMachine_coldDown_txt", &SkillBtnGroup::cutMachine_coldDown_txt)
        .Field("cutMachine_Icon", &SkillBtnGroup::cutMachine_Icon)
        .Field("takeOutCustomerObj", &SkillBtnGroup::takeOutCustomerObj)
        .Field("takeOutCustomer_btn", &SkillBtnGroup::takeOutCustomer_btn)
        .Field("takeOutEnable_img", &SkillBtnGroup::takeOutEnable_img)
        .Field("takeOutDisable_img", &SkillBtnGroup::takeOutDisable_img)
        .Field("takeOutCustomer_coldDown_txt", &SkillBtnGroup::takeOutCustomer_coldDown_txt);
}
