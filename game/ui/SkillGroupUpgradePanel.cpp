/*
 * Builds and runs the skill upgrade dialog out of three nested parts: the dialog pairs pages with
 * configured groups, a page sets up its tab and rows, and a row sells one skill. The dialog's Init
 * must come before OnEnter, because it fills the shared tab list from which OnEnter picks the
 * first tab. Tabs switch each other off through that list and show or hide their pages. A payment
 * travels from a button's event to Upgrade and back into UpdateUI, which also sets the row's
 * badge.
 */
#include "game/ui/SkillGroupUpgradePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/config/Config.h"
#include "game/config/SceneVariablesConfig.h"
#include "game/config/SundryConfig.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/services/Analytics.h"
#include "game/services/PlayerFacts.h"
#include "game/ui/PanelOpening.h"

namespace SkillSelectSystem {

// [SECTION] a row

bool SkillLabel::MoneyMode() const { return Config::SundryConfig().SkillUpgradeCostMoney(); }

// Removes the handlers of both payment modes, whichever is in use, so a row set up again under the
// other mode keeps nothing from before. The row's address is the key for all of them.
void SkillLabel::Unbind() {
    if (money_btn) {
        money_btn->GetRewardEvent.Remove(this);
        money_btn->onCashEnoughChanged.Remove(this);
    }
    if (token_btn) {
        token_btn->GetRewardEvent.Remove(this);
        token_btn->onTokenEnoughChanged.Remove(this);
    }
    if (rv_btn) rv_btn->GetRewardEvent.Remove(this);
}

void SkillLabel::OnDestroy() { Unbind(); }

void SkillLabel::Init(SkillConfig* skill, SkillGroupName skillGroupName) {
    // Init can run again on the same row; without this an upgrade could be granted by old and new
    // handlers alike.
    Unbind();
    config = skill;
    const bool money = MoneyMode();
    engine::Ref<SkillLabel> self(this);
    // Each handler runs only after its button has taken the payment.
    if (money_btn) money_btn->Owner().SetActive(money);
    // Exactly one of the two pay buttons is active, and only that one gets handlers below.
    if (token_btn) token_btn->Owner().SetActive(!money);
    if (money && money_btn) money_btn->GetRewardEvent.Add(this, [self] {
            if (self) self->GetRewardByMoney();
        });
    if (!money && token_btn) token_btn->GetRewardEvent.Add(this, [self] {
            if (self) self->GetRewardByToken();
        });
    if (rv_btn) rv_btn->GetRewardEvent.Add(this, [self] {
            if (self) self->GetRewardByRV();
        });
    path = "UpgradeUI/" + SkillGroupNameText(skillGroupName) + "/" + (config ? SkillNameText(config->Skill()) : "NULL");
    // The badge is bound before the first UpdateUI, which writes its value to this path.
    if (reddot) reddot->InitUI(path);
    // Runs when the wallet crosses the price. The level check keeps the badge of a finished skill
    // dark however much the player owns.
    auto enoughChanged = [self](bool enough) {
        if (!self || !self->reddot || !self->config) return;
        self->reddot->SetReddotActive(enough && !SkillSelectManager::CheckSkillLevelMax(*self->config));
    };
    if (money && money_btn) money_btn->onCashEnoughChanged.Add(this, enoughChanged);
    if (!money && token_btn) token_btn->onTokenEnoughChanged.Add(this, enoughChanged);
    UpdateUI();
}

void SkillLabel::UpdateUI() {
    if (!config) return;
    const int level = SkillSelectManager::GetSkillCurrentData(config->Skill()).Level;
    if (rv_btn) {
        rv_btn->message_Name = "UpgradeUI_" + SkillNameText(config->Skill());
        // Names the level being bought, not the one held: at level 4 the source is "Level_5".
        rv_btn->message_Source = "Level_" + std::to_string(level + 1);
    }
    if (icon_img) icon_img->sprite = config->Icon.empty() ? std::string() : Managers::Resource().LoadIcon(config->Icon);
    if (title_txt) title_txt->text = config->Title;
    const bool money = MoneyMode();
    // A finished skill has no next price, so this branch hides the ways to pay and returns before
    // the cost is asked for.
    if (level >= config->MaxLevel) {
        if (reddot) reddot->SetReddotActive(false);
        if (max_txt) max_txt->SetActive(true);
        if (money && money_btn) money_btn->Owner().SetActive(false);
        if (!money && token_btn) token_btn->Owner().SetActive(false);
        if (rv_btn) rv_btn->Owner().SetActive(false);
        if (level_txt) level_txt->text = "MAX";
        if (levelFill_img) levelFill_img->SetFillAmount(1);
        return;
    }
    if (max_txt) max_txt->SetActive(false);
    if (level_txt) level_txt->text = std::to_string(level) + "/" + std::to_string(config->MaxLevel);
    // The cast avoids integer division: level 3 of 10 fills 0.3, where int arithmetic would give
    // 0.
    if (levelFill_img) levelFill_img->SetFillAmount(config->MaxLevel > 0 ? static_cast<float>(level) / config->MaxLevel : 1.f);
    const double price = SkillSelectManager::GetSkillCurrentCost(config->Skill());
    if (money && money_btn) {
        money_btn->Owner().SetActive(true);
        // The price goes in before CashEnough is asked, so that the badge answers for the new
        // level's cost.
        money_btn->SetCost(price);
        if (reddot) reddot->SetReddotActive(money_btn->CashEnough());
    }
    if (!money && token_btn) {
        token_btn->Owner().SetActive(true);
        // Tokens are whole numbers, so the fraction is dropped: 12.9 costs 12.
        token_btn->SetCost(static_cast<int>(std::trunc(price)));
        if (reddot) reddot->SetReddotActive(token_btn->TokenEnough());
    }
    if (rv_btn) rv_btn->Owner().SetActive(true);
}

void SkillLabel::GetRewardByMoney() {
    if (!config) return;
    // Read before Upgrade, since the cost depends on the current level and would afterwards be
    // that of the next one.
    const double price = std::trunc(SkillSelectManager::GetSkillCurrentCost(config->Skill()));
    SkillSelectManager::SetTotalSkillCashSpend(SkillSelectManager::TotalSkillCashSpend() + price);
    Upgrade();
}

// Only cash counts towards the total spend; tokens and videos go straight to the upgrade.
void SkillLabel::GetRewardByToken() { Upgrade(); }
void SkillLabel::GetRewardByRV() { Upgrade(); }

void SkillLabel::Upgrade() {
    SkillSelectManager::UpgradeSkill(config, 1);
    // Redraws level, price and badge at once, so the next click meets the new price or the
    // finished state.
    UpdateUI();
}

// config and path are not listed, as Init fills them in at run time.
void SkillLabel::Reflect(engine::Fields<SkillLabel>& f) {
    f.Field("icon_img", &SkillLabel::icon_img)
        .Field("title_txt", &SkillLabel::title_txt)
        .Field("levelFill_img", &SkillLabel::levelFill_img)
        .Field("level_txt", &SkillLabel::level_txt)
        .Field("max_txt", &SkillLabel::max_txt)
        .Field("money_btn", &SkillLabel::money_btn)
        .Field("rv_btn", &SkillLabel::rv_btn)
        .Field("token_btn", &SkillLabel::token_btn)
        .Field("reddot", &SkillLabel::reddot);
}

// [SECTION] a tab

void SkillGroupToggle::Init(const GroupConfig& config, SkillPanel& panel, std::vector<SkillGroupToggle*>* group) {
    skillPanel = &panel;
    skillGroupName = config.Group();
    if (name_txt) name_txt->text = config.Title;
    group_ = group;
    // The tab joins the list before OnToggleClick below, which searches it for a tab that is on.
    // The find keeps a repeated Init from entering it twice.
    if (group_ && std::find(group_->begin(), group_->end(), this) == group_->end()) group_->push_back(this);
    if (toggle) {
        if (listener_ >= 0) toggle->RemoveValueChangedListener(listener_);
        engine::Ref<SkillGroupToggle> self(this);
        listener_ = toggle->AddValueChangedListener([self](bool on) {
            if (self) self->OnToggleClick(on);
        });
        // Applies the template's state through the same path as a click. If the first tab starts
        // off, it is alone in the list and gets switched on; a second tab that starts off then
        // finds the first one on and stays off, while one that starts on switches the first off.
        OnToggleClick(toggle->IsOn());
    }
    // This path is the parent of the rows' paths, so the tab's badge lights while at least one
    // row's does.
    path = "UpgradeUI/" + SkillGroupNameText(skillGroupName);
    if (reddot) reddot->InitUI(path);
}

// Switching the others off sends each of them through this method with false. They find this tab
// on, so they stay off and hide their pages.
void SkillGroupToggle::OnToggleClick(bool isOn) {
    if (isOn && group_)
        for (SkillGroupToggle* other : *group_)
            if (other != this && other->toggle && other->toggle->IsOn()) other->toggle->SetIsOn(false);
    // A tab switched off by a click of its own stays on: one tab of the group is always on.
    if (!isOn && group_ && toggle && std::none_of(group_->begin(), group_->end(), [](SkillGroupToggle* t) {
            return t->toggle && t->toggle->IsOn();
        })) {
        // Without notification, as this call already carries on as "on" and a notified change
        // would enter the method again.
        toggle->SetIsOnWithoutNotify(true);
        isOn = true;
    }
    if (skillPanel) {
        if (isOn)
            skillPanel->OnEnter();
        else
            skillPanel->OnExit();
    }
    if (name_txt) name_txt->color = isOn ? name_Enable_Color : name_Disable_Color;
    if (toggle_img) toggle_img->color = isOn ? toggle_Enable_Color : toggle_Disable_Color;
}

void SkillGroupToggle::OnDestroy() {
    if (toggle && listener_ >= 0) toggle->RemoveValueChangedListener(listener_);
    listener_ = -1;
}

void SkillGroupToggle::Reflect(engine::Fields<SkillGroupToggle>& f) {
    f.Field("toggle", &SkillGroupToggle::toggle)
        .Field("toggle_img", &SkillGroupToggle::toggle_img)
        .Field("toggle_Enable_Color", &SkillGroupToggle::toggle_Enable_Color)
        .Field("toggle_Disable_Color", &SkillGroupToggle::toggle_Disable_Color)
        .Field("name_txt", &SkillGroupToggle::name_txt)
        .Field("name_Enable_Color", &SkillGroupToggle::name_Enable_Color)
        .Field("name_Disable_Color", &SkillGroupToggle::name_Disable_Color)
        .Field("reddot", &SkillGroupToggle::reddot);
}

// [SECTION] a page

void SkillPanel::Init(const GroupConfig& group, std::vector<SkillGroupToggle*>* toggleGroup) {
    // Only the address is kept, so the group configuration must outlive its use by the page.
    config = &group;
    // A page left out by an earlier level is active again: its buttons follow the wallet while hidden.
    Owner().SetActive(true);
    if (!canvasGroup) canvasGroup.Reset(Owner().TryGetComponent<engine::CanvasGroup>());
    if (skillGroupToggle) {
        skillGroupToggle->Owner().SetActive(true);
        skillGroupToggle->Init(group, *this, toggleGroup);
    }
    SkillSelectConfig& skills = SkillSelectManager::GetSkillSelectConfig();
    for (size_t j = 0; j < skillLabels.size(); ++j) {
        SkillLabel* row = skillLabels[j].Get();
        if (!row) continue;
        // Rows and skills pair up by index. With 8 rows and 5 skills, rows 5 to 7 get null and are
        // hidden, as is a row whose skill has no configuration.
        SkillConfig* skill = j < group.skillNames.size() ? skills.GetSkillConfig(static_cast<SkillName>(group.skillNames[j])) : nullptr;
        row->Owner().SetActive(skill != nullptr);
        if (skill) row->Init(skill, group.Group());
    }
}

// Takes a page without a group out of the dialog together with its tab. Such a tab is not in the
// shared list either, because the dialog clears that list and only Init adds to it.
void SkillPanel::PanelReset() {
    config = nullptr;
    OnExit();
    Owner().SetActive(false);
    if (skillGroupToggle) skillGroupToggle->Owner().SetActive(false);
}

void SkillPanel::OnEnter() {
    Owner().SetActive(true);
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->blocksRaycasts = true;
        canvasGroup->interactable = true;
    }
}

// Hides by transparency and blocked input while the object stays active, so the rows remain live
// behind the visible page.
void SkillPanel::OnExit() {
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->blocksRaycasts = false;
        canvasGroup->interactable = false;
    }
}

void SkillPanel::Reflect(engine::Fields<SkillPanel>& f) {
    f.Field("skillLabels", &SkillPanel::skillLabels).Field("skillGroupToggle", &SkillPanel::skillGroupToggle).Field("canvasGroup", &SkillPanel::canvasGroup);
}

// [SECTION] the dialog

void SkillGroupUpgradePanel::Init() {
    UIBase::Init();
    // The list holds plain pointers and is rebuilt on each Init, so tabs of an earlier level do
    // not linger in it.
    toggleGroup_.clear();
    const bool configured = Config::GetCurrentLevelConfig().skillGroupConfig.IsSet();
    // Groups are asked for only when the level has them; otherwise the null pointer sends every
    // page to PanelReset.
    const std::vector<GroupConfig>* groups = configured ? &SkillSelectManager::GetSkillGroupConfig().allGroupConfigs : nullptr;
    for (size_t i = 0; i < skillPanels.size(); ++i) {
        SkillPanel* page = skillPanels[i].Get();
        if (!page) continue;
        if (groups && i < groups->size())
            page->Init((*groups)[i], &toggleGroup_);
        else
            page->PanelReset();
    }
}

void SkillGroupUpgradePanel::OnEnable() {
    if (close_btn) closeId_ = close_btn->AddClickListener([this] { OnCloseBtnClick(); });
}

void SkillGroupUpgradePanel::OnDisable() {
    if (close_btn && closeId_ >= 0) close_btn->RemoveClickListener(closeId_);
    closeId_ = -1;
}

void SkillGroupUpgradePanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    PanelOpening::EnablePlayerMove(false);
    opening_.Kill();
    opening_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
    if (!toggleGroup_.empty()) {
        SkillGroupToggle* first = toggleGroup_.front();
        // Setting a toggle that is already on changes nothing and would not call the listener, so
        // in that case the handler is run directly to show the first page.
        if (first->toggle && !first->toggle->IsOn())
            first->toggle->SetIsOn(true);
        else
            first->OnToggleClick(true);
    }
    Project::Analytics::Analytics::LogEvent("SkillUpgradeUI_Enter", {{"Level", PlayerFacts::Level()},
                                                                     {"Star", PlayerFacts::StarText()},
                                                                     {"ExpLevel", PlayerFacts::ExpLevel()}});
}

void SkillGroupUpgradePanel::OnExit(Action onComplete) {
    // An opening still in progress is stopped first, so it does not go on animating a dialog that
    // is leaving.
    opening_.Kill();
    PanelOpening::EnablePlayerMove(true);
    UIBase::OnExit(std::move(onComplete));
}

void SkillGroupUpgradePanel::OnCloseBtnClick() {
    // Ignores clicks that arrive when the dialog is not shown, such as a second tap during
    // closing.
    if (!IsShow()) return;
    // Closes under the scene object's name, so that name has to be the one the dialog manager
    // opened it by.
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI(Owner().Name());
}

void SkillGroupUpgradePanel::Reflect(engine::Fields<SkillGroupUpgradePanel>& f) {
    ReflectBase(f);
    f.Field("bg", &SkillGroupUpgradePanel::bg)
        .Field("panelRect", &SkillGroupUpgradePanel::panelRect)
        .Field("skillPanels", &SkillGroupUpgradePanel::skillPanels)
        .Field("close_btn", &SkillGroupUpgradePanel::close_btn);
}

}  // namespace SkillSelectSystem
