/*
 * Decides which parts of the HUD are visible and reports what they display. Start sets the first
 * state from the configuration, the saved unlock flags and the star count; after that, OnEnable's
 * subscriptions drive the changes. Star changes and finished level loads both end in OnStarChange,
 * which recomputes the button group's alpha, while the unlock events simply switch their button
 * on. OnDisable undoes the subscriptions one for one, so a disabled panel does not react.
 */
#include "game/ui/MainPanel.h"

#include "engine/data/RunReport.h"
#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GlobalDataModel.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/StarSystem.h"
#include "game/ui/CurrencyCell.h"
#include "game/ui/CurrencyGemCell.h"
#include "game/ui/CurrencyTicketCell.h"
#include "game/ui/CurrencyTokenCell.h"
#include "game/ui/ExpCell.h"
#include "game/ui/StarCell.h"

namespace {

// An unbound or vanished object is skipped, so a template may leave out parts of the HUD.
void SetShown(engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// The unlock flags of the features that come with their own managers; each is 1 once unlocked.
bool Unlocked(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace

void MainPanel::Init() {
    UIBase::Init();
    isShow = true;
}

void MainPanel::Start() {
    const auto& sundry = Config::SundryConfig();
    SetShown(loopGrassCell, sundry.TurnOnInLoopGrass());
    // This first pass looks at the star count alone; OnStarChange later takes the level into
    // account as well.
    SetGroupAlpha(StarSystem::StarCount() >= sundry.OpenUpgradePanelStarCount());
    SetShown(bonusBar, false);
    SetShown(btn_DailyTask, Unlocked("DailyTaskUnlock"));
    auto* restaurants = RestaurantSystem::RestaurantManager::Instance();
    // Without a restaurant manager the world map button starts hidden, and the unlock event can
    // still show it.
    SetShown(btn_WorldMap, restaurants && restaurants->NeedWorldMapAndUnlock());
    // The skin manager's rule: unlocked and switched on.
    SetShown(btn_PlayerSkin, Unlocked("PlayerSkinUnlock") && sundry.NeedSkinSystem());
    // The token cell is shown only when skill upgrades are not paid for with money.
    if (CurrencyTokenCell* tokens = currencyTokenCell.Get()) tokens->Owner().SetActive(!sundry.SkillUpgradeCostMoney());

    // The flag keeps one panel from adding its provider twice, which OnDisable does not take back.
    if (!reportAdded_) {
        reportAdded_ = true;
        // What the player reads on the HUD at the end of a run.
        engine::Ref<MainPanel> self(this);
        engine::RunReport::Current().AddProvider([self](engine::Json& report) {
            // The provider may outlive the panel, hence the checked reference: with the panel gone
            // the report gets no "hud" entry. A missing cell only leaves its own keys out.
            if (!self) return;
            engine::Json hud = engine::Json::object();
            if (CurrencyCell* cash = self->currencyMoneyCell.Get()) hud["cashText"] = cash->Shown();
            if (ExpCell* exp = self->expCell.Get()) {
                hud["level"] = exp->ShownLevel();
                hud["experienceFill"] = exp->Fill();
            }
            if (StarCell* stars = self->starCell.Get()) {
                hud["starLevel"] = stars->curLevel_show;
                if (stars->txt_star) hud["starText"] = stars->txt_star->text;
            }
            report["hud"] = hud;
        });
    }
}

void MainPanel::OnEnable() {
    // The panel itself is the key under which the handler is stored, and OnDisable removes it by
    // the same key.
    StarSystem::onStarChanged().Add(this, [this](int star) { OnStarChange(star); });
    loadingDone_.Listen(*this, [this] { OnLoadingDone(); });
    EventCenter::AddListener("OnDailyTaskUnlock", this, &MainPanel::SetDailyBtnActive);
    EventCenter::AddListener("OnSkinSystemUnlock", this, &MainPanel::SetSkinSystemActive);
    EventCenter::AddListener("OnWorldMapUnlock", this, &MainPanel::SetWorldMapBtnActive);
}

void MainPanel::OnDisable() {
    StarSystem::onStarChanged().Remove(this);
    loadingDone_.Stop();
    // Event name, object and method repeat those given in OnEnable; a listener added there needs
    // its matching line here.
    EventCenter::RemoveListener("OnDailyTaskUnlock", this, &MainPanel::SetDailyBtnActive);
    EventCenter::RemoveListener("OnSkinSystemUnlock", this, &MainPanel::SetSkinSystemActive);
    EventCenter::RemoveListener("OnWorldMapUnlock", this, &MainPanel::SetWorldMapBtnActive);
}

// The argument is ignored and the count read afresh, so callers need not know it. The group is
// hidden only when both conditions hold: with a threshold of 5, 3 stars on level 1 give alpha 0,
// but 3 stars on level 2 or 5 stars on level 1 give alpha 1.
void MainPanel::OnStarChange(int) {
    const bool below = StarSystem::StarCount() < Config::SundryConfig().OpenUpgradePanelStarCount();
    SetGroupAlpha(!(below && Data::GlobalData().Level() == 1));
}

// The 0 is a mere placeholder. A load can change the level, which the alpha rule depends on,
// without a star change.
void MainPanel::OnLoadingDone() { OnStarChange(0); }

// The unlock handlers only ever show their buttons; hiding a locked one is left to Start.
void MainPanel::SetDailyBtnActive() { SetShown(btn_DailyTask, true); }
void MainPanel::SetSkinSystemActive() { SetShown(btn_PlayerSkin, true); }
void MainPanel::SetWorldMapBtnActive() { SetShown(btn_WorldMap, true); }

void MainPanel::ShowSettingPanel() {
    if (UIManager* ui = Managers::TryUI()) ui->OpenUI<UIBase>("SettingPanel", true);
}

void MainPanel::ShowBattlePassPanel() {
    UIManager* ui = Managers::TryUI();
    if (!ui) return;
    // A missing battle pass dialog costs a warning and the click does nothing more; other
    // exceptions pass through to the caller.
    try {
        ui->OpenUI<UIBase>("BattlePassPanel", true);
    } catch (const MissingDialogError& e) {
        engine::Log::Warning(std::string("MainPanel: ") + e.what());
    }
}

// Only the alpha changes; the group's object stays active.
void MainPanel::SetGroupAlpha(bool shown) {
    if (engine::CanvasGroup* group = btnCanvasGroup.Get()) group->alpha = shown ? 1.0f : 0.0f;
}

void MainPanel::Reflect(engine::Fields<MainPanel>& f) {
    ReflectBase(f);
    f.Field("btn_setting", &MainPanel::btn_setting)
        .Field("currencyMoneyCell", &MainPanel::currencyMoneyCell)
        .Field("currencyGemCell", &MainPanel::currencyGemCell)
        .Field("currencyTicketCell", &MainPanel::currencyTicketCell)
        .Field("currencyTokenCell", &MainPanel::currencyTokenCell)
        .Field("starCell", &MainPanel::starCell)
        .Field("expCell", &MainPanel::expCell)
        .Field("questPanel", &MainPanel::questPanel)
        .Field("btnCanvasGroup", &MainPanel::btnCanvasGroup)
        .Field("loopGrassCell", &MainPanel::loopGrassCell)
        .Field("originalGrassCell", &MainPanel::originalGrassCell)
        .Field("bonusBar", &MainPanel::bonusBar)
        .Field("btn_DailyTask", &MainPanel::btn_DailyTask)
        .Field("btn_WorldMap", &MainPanel::btn_WorldMap)
        .Field("btn_PlayerSkin", &MainPanel::btn_PlayerSkin);
}
