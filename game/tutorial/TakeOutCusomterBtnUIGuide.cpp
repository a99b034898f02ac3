/*
 * Runs a one-step guide over the HUD's take-out customer button. The trigger event reaches
 * InvokeGuide, which hands the guide to UIGuideManager. Init finds the button below the main
 * panel, TargetsReady judges it, and ClickButton then waits for the tap. Adding and removing the
 * listener name the same event, object and method, so one undoes the other.
 */
#include "game/tutorial/TakeOutCusomterBtnUIGuide.h"

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/tutorial/UIGuideManager.h"

namespace GameTutorial {

void TakeOutCusomterBtnUIGuide::Awake() {
    SubStepGuideBase::Awake();
    RegisterStep("点击按钮", [this] { return ClickButton(); });
}

void TakeOutCusomterBtnUIGuide::RegisterGuide() {
    EventCenter::AddListener(TakeOutCustomerBtnGuide, this, &TakeOutCusomterBtnUIGuide::InvokeGuide);
}

void TakeOutCusomterBtnUIGuide::RemoveRegisterGuide() {
    EventCenter::RemoveListener(TakeOutCustomerBtnGuide, this, &TakeOutCusomterBtnUIGuide::InvokeGuide);
}

void TakeOutCusomterBtnUIGuide::InvokeGuide() {
    if (UIGuideManager* manager = UIGuideManager::Instance()) manager->ExcudeGuide(*this);
}

void TakeOutCusomterBtnUIGuide::Init() {
    UIManager* ui = Managers::TryUI();
    UIBase* hud = ui ? ui->MainPanel() : nullptr;
    mainPanel.Reset(hud ? &hud->Owner() : nullptr);
    skillBtnGroup.Reset(Descendant(mainPanel.Get(), "SkillBtnGroup"));
    customerBtn.Reset(Descendant(skillBtnGroup.Get(), "takeOutCustomer_btn"));
}

engine::Task<void> TakeOutCusomterBtnUIGuide::ClickButton() {
    engine::WaitSeconds wait(0.5);
    co_await wait;
    // The reference is tested after the half second, since the HUD may have gone meanwhile;
    // without a usable GuideRect the step ends before GoNext.
    engine::SceneObject* rect = customerBtn ? customerBtn->FindChild("GuideRect") : nullptr;
    if (!rect || !rect->TryGetComponent<engine::RectTransform>()) {
        engine::Log::Error("TakeOutCusomterBtnUIGuide: the HUD has no take-out customer button with a GuideRect");
        co_return;
    }
    engine::Task<void> focus = SetFocusStep(rect->TryGetComponent<engine::RectTransform>(), customerBtn.Get(), true);
    co_await focus;
    // A step that ended because its button went must not advance the guide.
    if (StepTapped()) GoNext();
}

bool TakeOutCusomterBtnUIGuide::TargetsReady() { return ButtonReady(customerBtn.Get()); }

}  // namespace GameTutorial
