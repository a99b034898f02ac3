/*
 * Guides the player through a skill upgrade in two taps, first the HUD's upgrade button and then
 * the button in the skill dialog. The UpgradeSkillGuide event reaches InvokeGuide, which hands the
 * guide to UIGuideManager to be run. Init finds only the HUD targets; the dialog's are resolved
 * when the second step begins.
 */
#include "game/tutorial/UpgradeUIGuide.h"

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/tutorial/UIGuideManager.h"

namespace GameTutorial {

namespace {
constexpr const char* kSkillDialog = "SkillGroupUpgradePanel";
}  // namespace

void UpgradeUIGuide::Awake() {
    SubStepGuideBase::Awake();
    RegisterStep("点击升级按钮", [this] { return ClickUpgrade(); });
    RegisterStep("点击属性升级", [this] { return ClickSkillUpgrade(); });
}

void UpgradeUIGuide::RegisterGuide() { EventCenter::AddListener(UpgradeSkillGuide, this, &UpgradeUIGuide::InvokeGuide); }

void UpgradeUIGuide::RemoveRegisterGuide() {
    // Event, object and method must be the same as in RegisterGuide for the listener to be found.
    EventCenter::RemoveListener(UpgradeSkillGuide, this, &UpgradeUIGuide::InvokeGuide);
}

void UpgradeUIGuide::InvokeGuide() {
    if (UIGuideManager* manager = UIGuideManager::Instance()) manager->ExcudeGuide(*this);
}

void UpgradeUIGuide::Init() {
    UIManager* ui = Managers::TryUI();
    UIBase* hud = ui ? ui->MainPanel() : nullptr;
    mainPanel.Reset(hud ? &hud->Owner() : nullptr);
    btn_Upgrade.Reset(Descendant(mainPanel.Get(), "Btn_UpgradeUI"));
    // The skill dialog opens with the first tap: its label is looked up once it is open.
    skillLabel.Reset();
    btn_UpgradeSkill.Reset();
}

// Checks the HUD button alone, since the dialog's button cannot be found before the first tap.
bool UpgradeUIGuide::TargetsReady() { return ButtonReady(btn_Upgrade.Get()); }

bool UpgradeUIGuide::ResolveSkillLabel() {
    UIManager* ui = Managers::TryUI();
    UIBase* dialog = ui ? ui->TryGetLoaded(kSkillDialog) : nullptr;
    if (!dialog || !dialog->IsShow()) return false;
    engine::SceneObject* panel = Descendant(&dialog->Owner(), "SkillPanel");
    skillLabel.Reset(Descendant(panel, "SkillLabel"));
    // The config decides which currency pays for skills, and the guide must point at the button
    // for that one.
    const char* button = Config::SundryConfig().SkillUpgradeCostMoney() ? "Button_Money" : "Button_Token";
    btn_UpgradeSkill.Reset(Descendant(skillLabel.Get(), button));
    return skillLabel && btn_UpgradeSkill && skillLabel->TryGetComponent<engine::RectTransform>();
}

engine::Task<void> UpgradeUIGuide::ClickUpgrade() {
    engine::WaitSeconds wait(0.5);
    co_await wait;
    engine::SceneObject* rect = btn_Upgrade ? btn_Upgrade->FindChild("GuideRect") : nullptr;
    if (!rect || !rect->TryGetComponent<engine::RectTransform>()) {
        engine::Log::Error("UpgradeUIGuide: the HUD has no upgrade button with a GuideRect");
        // Leaves without GoNext, so the second step is not started from here.
        co_return;
    }
    engine::Task<void> focus = SetFocusStep(rect->TryGetComponent<engine::RectTransform>(), btn_Upgrade.Get(), true);
    co_await focus;
    // The focus can end without a tap; only a real tap opens the way to the dialog step.
    if (StepTapped()) GoNext();
}

engine::Task<void> UpgradeUIGuide::ClickSkillUpgrade() {
    // Looked up here because Init cleared both targets and the dialog may have been closed again.
    if (!ResolveSkillLabel()) {
        engine::Log::Info("UpgradeUIGuide: the skill dialog is not open; its step is skipped");
        co_return;
    }
    engine::Task<void> focus =
        SetFocusStep(skillLabel->TryGetComponent<engine::RectTransform>(), btn_UpgradeSkill.Get(), true);
    co_await focus;
}

}  // namespace GameTutorial
