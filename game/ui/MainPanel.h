#pragma once
// The HUD: currency cells, the experience and star cells, the grass cells and the shortcut buttons.
// A dialog that lives under the dialog root for the whole run and is never closed. It decides which
// parts show: once at its first start, then on star changes, level loads and the unlock events.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/UIBase.h"
#include "game/ui/LoadingDoneHook.h"

class CurrencyCell;
class CurrencyGemCell;
class CurrencyTicketCell;
class CurrencyTokenCell;
class ExpCell;
class StarCell;

class MainPanel : public UIBase {
public:
    engine::Ref<engine::Button> btn_setting;
    engine::Ref<CurrencyCell> currencyMoneyCell;
    engine::Ref<CurrencyGemCell> currencyGemCell;
    engine::Ref<CurrencyTicketCell> currencyTicketCell;
    engine::Ref<CurrencyTokenCell> currencyTokenCell;
    engine::Ref<StarCell> starCell;
    engine::Ref<ExpCell> expCell;
    engine::Ref<engine::SceneObject> questPanel;
    engine::Ref<engine::CanvasGroup> btnCanvasGroup;
    engine::Ref<engine::SceneObject> loopGrassCell;
    engine::Ref<engine::SceneObject> originalGrassCell;
    engine::Ref<engine::SceneObject> bonusBar;
    engine::Ref<engine::SceneObject> btn_DailyTask;
    engine::Ref<engine::SceneObject> btn_WorldMap;
    engine::Ref<engine::SceneObject> btn_PlayerSkin;

    // The base initialisation, then the HUD counts as shown from the start.
    void Init() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStarChange(int star);
    void OnLoadingDone();
    void SetDailyBtnActive();
    void SetSkinSystemActive();
    void SetWorldMapBtnActive();
    void ShowSettingPanel();
    void ShowBattlePassPanel();

    static void Reflect(engine::Fields<MainPanel>& f);

private:
    void SetGroupAlpha(bool shown);

    LoadingDoneHook loadingDone_;
    bool reportAdded_ = false;
};
