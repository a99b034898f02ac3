/*
 * Turns an offer of skills into cards and carries the player's choice through to the closing of
 * the dialog. A clicked card raises its own skill and then broadcasts the select event; the dialog
 * answers by punching that card, dimming the others and closing when the punch ends. The video
 * reward takes another path, a routine that dims the shown cards, raises their skills together and
 * punches them one by one. Both paths set decided_, which SetSkillCell and OnEnter clear for the
 * next offer. The closing sequence gives the player's movement back and runs onClose.
 */
#include "game/ui/SkillSelectPanel.h"

#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/StarSystem.h"
#include "game/services/Analytics.h"
#include "game/ui/PanelOpening.h"

namespace SkillSelectSystem {

namespace {
// Serves both as the analytics event name and as the EventCenter key, so changing it changes both.
constexpr const char* kSelectComplete = "OnSkillSelectComplete";

// "\n" written in a designer text becomes a line break.
std::string Unescape(const std::string& text) {
    // The scan looks one character ahead: the four characters a, backslash, n, b give a, line
    // break, b. A backslash at the very end or before another letter is kept.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

void SkillLevelPoint_UI::SetIsOn(bool on) {
    isOn = on;
    if (on_img) on_img->SetActive(on);
    if (off_img) off_img->SetActive(!on);
}

// [SECTION] a card

void SkillCell_UI::OnEnable() {
    if (btn) clickId_ = btn->AddClickListener([this] { OnGetBtnClick(); });
}

void SkillCell_UI::OnDisable() {
    if (btn && clickId_ >= 0) btn->RemoveClickListener(clickId_);
    clickId_ = -1;
    anim_.Kill();
}

// Starts from ResetCell so that nothing of an earlier offer survives; with a null config the card
// stays blank and its button off.
void SkillCell_UI::InitCell(SkillConfig* config) {
    ResetCell();
    skillConfig = config;
    if (!config) return;
    if (title_txt) title_txt->text = config->Title;
    if (description_txt) description_txt->text = Unescape(SkillSelectManager::GetCurrentConvertDespection(*config, 1));
    if (skillIcon_img) skillIcon_img->sprite = config->Icon.empty() ? std::string() : Managers::Resource().LoadIcon(config->Icon);
    if (btn) btn->interactable = true;
    SetUILevel(config->MaxLevel, SkillSelectManager::GetSkillCurrentData(config->Skill()).Level);
}

// Undoes what the animations leave behind, such as a mask at 0.5 or a scale stopped mid-punch. The
// sequence is killed first so that it cannot write over the values reset here.
void SkillCell_UI::ResetCell() {
    anim_.Kill();
    skillConfig = nullptr;
    if (btn) btn->interactable = false;
    if (title_txt) title_txt->text.clear();
    if (description_txt) description_txt->text.clear();
    if (skillIcon_img) skillIcon_img->sprite.clear();
    if (black_mask) black_mask->alpha = 0;
    Owner().GetTransform().SetLocalScale({1, 1, 1});
    HideUILevel();
}

// With a maximum of 5 and a level of 2, pips 0 and 1 are lit, 2 to 4 are unlit and further ones
// are hidden. If the card has fewer pips than the maximum, they are left as they were, which after
// ResetCell means hidden.
void SkillCell_UI::SetUILevel(int maxLevel, int currentLevel) {
    if (static_cast<int>(levelPointUIList.size()) < maxLevel) return;
    for (size_t i = 0; i < levelPointUIList.size(); ++i) {
        SkillLevelPoint_UI* pip = levelPointUIList[i].Get();
        if (!pip) continue;
        const int index = static_cast<int>(i);
        pip->Owner().SetActive(index < maxLevel);
        if (index < maxLevel) pip->SetIsOn(index < currentLevel);
    }
}

void SkillCell_UI::HideUILevel() {
    for (auto& pip : levelPointUIList)
        if (pip) pip->Owner().SetActive(false);
}

void SkillCell_UI::Upgrade() { SkillSelectManager::UpgradeSkill(skillConfig, 1); }

// The button goes off first, so a repeated click is ignored. The upgrade precedes the log and the
// event because the logged SkillLevel and the pips redrawn on the event are both read from the
// raised data.
void SkillCell_UI::OnGetBtnClick() {
    if (!skillConfig || (btn && !btn->interactable)) return;
    if (btn) btn->interactable = false;
    Upgrade();
    const SkillName name = skillConfig->Skill();
    Project::Analytics::Analytics::LogEvent(kSelectComplete, {{"ExpLevel", SkillExpSystem::ExperienceSystem::CurrentLevel()},
                                                              {"SkillName", std::to_string(static_cast<int>(name))},
                                                              {"Level", StarSystem::CurLevel()},
                                                              {"SkillLevel", SkillSelectManager::GetSkillCurrentData(name).Level}});
    EventCenter::Invoke<SkillName>(kSelectComplete, name);
}

// Expects the level to be raised already, since the pips are redrawn from the current data before
// the punch starts. Killing the old sequence keeps two of them from driving the same scale.
void SkillCell_UI::PlayUpgradeAnim(std::function<void()> onComplete) {
    if (btn) btn->interactable = false;
    if (skillConfig) SetUILevel(skillConfig->MaxLevel, SkillSelectManager::GetSkillCurrentData(skillConfig->Skill()).Level);
    engine::Transform& t = Owner().GetTransform();
    anim_.Kill();
    // A punch of 0.1 on each axis: out and back with a small overshoot, 0.35 s in all.
    anim_ = engine::Sequence::Create();
    anim_.Append(engine::Tween::LocalScale(t, 1.1f, 0.12f))
        .Append(engine::Tween::LocalScale(t, 0.97f, 0.12f))
        .Append(engine::Tween::LocalScale(t, 1.0f, 0.11f))
        .AppendCallback(std::move(onComplete));
}

// The mask stays at half opacity when this ends; ResetCell is what clears it.
void SkillCell_UI::PlayDisableAnim(std::function<void()> onComplete) {
    if (btn) btn->interactable = false;
    anim_.Kill();
    engine::Ref<engine::CanvasGroup> mask = black_mask;
    anim_ = engine::Sequence::Create();
    anim_.Append(engine::Tween::FloatFromTo(0, 0.5f, 0.25f, [mask](float a) {
             if (mask) mask->alpha = a;
         }))
        .AppendCallback(std::move(onComplete));
}

void SkillCell_UI::Reflect(engine::Fields<SkillCell_UI>& f) {
    f.Field("btn", &SkillCell_UI::btn)
        .Field("black_mask", &SkillCell_UI::black_mask)
        .Field("skillIcon_img", &SkillCell_UI::skillIcon_img)
        .Field("title_txt", &SkillCell_UI::title_txt)
        .Field("description_txt", &SkillCell_UI::description_txt)
        .Field("levelPointUIList", &SkillCell_UI::levelPointUIList);
}

// [SECTION] the dialog

void SkillSelectPanel::OnEnable() {
    EventCenter::AddListener<SkillName>(kSelectComplete, this, &SkillSelectPanel::OnSelectComplete);
    engine::Ref<SkillSelectPanel> self(this);
    if (upgrdeAllBtn_RV) upgrdeAllBtn_RV->GetRewardEvent.Add(this, [self] {
            if (self) self->OnUpgreAllGetReward();
        });
}

void SkillSelectPanel::OnDisable() {
    EventCenter::RemoveListener<SkillName>(kSelectComplete, this, &SkillSelectPanel::OnSelectComplete);
    if (upgrdeAllBtn_RV) upgrdeAllBtn_RV->GetRewardEvent.Remove(this);
}

// Reopening during the fade kills the old closing sequence before it can finish the exit on the
// new showing, and puts back the alpha it had lowered.
void SkillSelectPanel::OnEnter(Action onComplete) {
    closing_.Kill();
    UIBase::OnEnter(std::move(onComplete));
    decided_ = false;
    if (canvasGroup) canvasGroup->alpha = 1;
    opening_.Kill();
    opening_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
    if (upgrdeAllBtn_RV) upgrdeAllBtn_RV->Owner().SetActive(true);
    PanelOpening::EnablePlayerMove(false);
}

// Waits 0.8 s and fades for 0.3 s, so movement, onClose and the base exit come 1.1 s after the
// call. The completion action sits behind a shared pointer because the callback's captures are
// const, yet the action has to be moved out.
void SkillSelectPanel::OnExit(Action onComplete) {
    opening_.Kill();
    closing_.Kill();
    engine::Ref<SkillSelectPanel> self(this);
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    auto done = std::make_shared<Action>(std::move(onComplete));
    // The picked card's punch is seen before the dialog fades out.
    closing_ = engine::Sequence::Create();
    closing_.AppendInterval(0.8f)
        .Append(engine::Tween::FloatFromTo(1, 0, 0.3f, [group](float a) {
            if (group) group->alpha = a;
        }))
        .AppendCallback([self, done] {
            if (!self) return;
            PanelOpening::EnablePlayerMove(true);
            // The member is emptied before the call, so an onClose that sets up a new offer does
            // not have its new action wiped afterwards.
            if (self->onClose) {
                auto close = std::move(self->onClose);
                self->onClose = nullptr;
                close();
            }
            self->UIBase::OnExit(std::move(*done));
            if (self->canvasGroup) self->canvasGroup->alpha = 1;
        });
}

// With 2 configs and 3 cards the third card is hidden and reset; configs beyond the number of
// cards are not shown.
void SkillSelectPanel::SetSkillCell(int curShowLevel, const std::vector<SkillConfig*>& configs, std::function<void()> onCloseAction) {
    if (upgrdeAllBtn_RV) {
        upgrdeAllBtn_RV->message_Name = "GetSkillItAll";
        upgrdeAllBtn_RV->message_Source = "SkillLevel" + std::to_string(curShowLevel);
    }
    decided_ = false;
    for (size_t i = 0; i < skillCell_UIList.size(); ++i) {
        SkillCell_UI* cell = skillCell_UIList[i].Get();
        if (!cell) continue;
        cell->Owner().SetActive(i < configs.size());
        if (i < configs.size())
            cell->InitCell(configs[i]);
        else
            cell->ResetCell();
    }
    onClose = std::move(onCloseAction);
}

// Cards without a config are left out, so callers can use SkillConfig_() without a null check.
std::vector<SkillCell_UI*> SkillSelectPanel::ShownCells() const {
    std::vector<SkillCell_UI*> cells;
    for (const auto& cell : skillCell_UIList)
        if (cell && cell->Owner().ActiveSelf() && cell->SkillConfig_()) cells.push_back(cell.Get());
    return cells;
}

// The event is global, so a dialog that is not showing ignores it, as does one whose offer is
// already decided.
void SkillSelectPanel::OnSelectComplete(SkillName skillName) {
    if (decided_ || !IsShow()) return;
    decided_ = true;
    engine::Ref<SkillSelectPanel> self(this);
    for (SkillCell_UI* cell : ShownCells()) {
        if (cell->SkillConfig_()->Skill() == skillName) {
            if (upgrdeAllBtn_RV) upgrdeAllBtn_RV->Owner().SetActive(false);
            cell->PlayUpgradeAnim([self] {
                if (self) self->Close();
            });
        } else {
            cell->PlayDisableAnim(nullptr);
        }
    }
}

void SkillSelectPanel::OnUpgreAllGetReward() {
    if (decided_) return;
    decided_ = true;
    upgradeAll_.Stop();
    upgradeAll_ = engine::StartRoutine(*this, UpgradeAll());
}

engine::Task<void> SkillSelectPanel::UpgradeAll() {
    if (upgrdeAllBtn_RV) upgrdeAllBtn_RV->Owner().SetActive(false);
    std::vector<engine::Ref<SkillCell_UI>> cells;
    // Held as Refs because a card may be destroyed while the routine waits.
    for (SkillCell_UI* cell : ShownCells()) cells.emplace_back(cell);
    auto ended = std::make_shared<size_t>(0);
    for (auto& cell : cells)
        cell->PlayDisableAnim([ended] { ++*ended; });
    const size_t count = cells.size();
    // With no shown cards the count is 0, so the wait is already met and the dialog goes on to
    // close.
    engine::WaitUntil dimmed([ended, count] { return *ended >= count; });
    co_await dimmed;
    // The levels are raised in one pass before the first punch, so stopping the routine during the
    // punches costs no level. Upgrade sends no select event, so OnSelectComplete plays no part
    // here.
    for (auto& cell : cells)
        if (cell) cell->Upgrade();
    for (auto& cell : cells) {
        if (!cell) continue;
        // InitCell lifts the dimming and refreshes the text, but it also switches the button on;
        // PlayUpgradeAnim switches it off again at once.
        cell->InitCell(cell->SkillConfig_());
        auto punched = std::make_shared<bool>(false);
        cell->PlayUpgradeAnim([punched] { *punched = true; });
        // The cards take turns at 0.35 s each, about a second for three; a card destroyed midway
        // ends its own wait.
        engine::WaitUntil done([punched, cell] { return *punched || !cell; });
        co_await done;
    }
    Close();
}

void SkillSelectPanel::Close() {
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI(Owner().Name());
}

void SkillSelectPanel::Reflect(engine::Fields<SkillSelectPanel>& f) {
    ReflectBase(f);
    f.Field("bg", &SkillSelectPanel::bg)
        .Field("panelRect", &SkillSelectPanel::panelRect)
        .Field("skillCell_UIList", &SkillSelectPanel::skillCell_UIList)
        .Field("upgrdeAllBtn_RV", &SkillSelectPanel::upgrdeAllBtn_RV);
}

}  // namespace SkillSelectSystem
