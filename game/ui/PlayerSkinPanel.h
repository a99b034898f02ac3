#pragma once
// The skin shop: every configured skin in a list, the shown one as a preview with its bonuses, and the
// ways to get it: wear an owned skin, buy a cash skin, or watch its number of videos (a ticket counts
// as one). The skin picked here is worn when the shop closes. The player stands still while it is open.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIBase.h"
#include "game/progression/PlayerSkinConfig.h"
#include "game/ui/CurrencyCell.h"
#include "game/ui/PlayerSkinItem_UI.h"
#include "game/ui/PlayerSkinSkillLabel.h"

class PlayerSkinPanel : public UIBase {
public:
    engine::Ref<engine::CanvasGroup> bg;
    engine::Ref<engine::SceneObject> panelRect;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<CurrencyCell> currencyCell;
    engine::Ref<engine::Image> showSkinImage;
    // The preview's parts (body, head, hat) take the shown skin's colours.
    engine::Ref<engine::SceneObject> skinShowRoot;

    engine::Ref<engine::SceneObject> getSkinBtnGroup;
    engine::Ref<engine::Button> money_btn;
    engine::Ref<engine::Text> money_txt;
    engine::Ref<engine::Button> moneyDisable_btn;
    engine::Ref<engine::Text> moneyDisable_txt;
    engine::Ref<engine::Button> mutipleRv_btn;
    engine::Ref<engine::Text> mutipleRv_txt;
    engine::Ref<engine::Button> mutipleRvDisable_btn;
    engine::Ref<engine::Text> mutipleRvDisable_txt;
    engine::Ref<engine::SceneObject> mutipleRv_img;
    engine::Ref<engine::SceneObject> mutipleTicket_img;

    engine::Ref<engine::SceneObject> selectGroup;
    engine::Ref<engine::Button> selected_btn;
    engine::Ref<engine::Button> disableSelected_btn;
    engine::Ref<engine::SceneObject> isSelectedObj;

    engine::Ref<engine::SceneObject> descriptionLabel;
    engine::Ref<engine::Text> eventDescription_txt;
    engine::Ref<engine::SceneObject> unlockLabel;
    engine::Ref<engine::Text> unlockDescription_txt;
    engine::Ref<engine::SceneObject> skillLabelGroup;
    std::vector<engine::Ref<PlayerSkinSkillLabel>> playerSkillLabelList;  // capacity, speed, income

    engine::Ref<engine::SceneObject> playerSkinItemContent;
    std::string playerSkinItemTemplate = "UI/PlayerSkinItem";
    // Rows are laid out left to right, then top to bottom.
    int columns = 3;
    engine::Vec2 cellSize{220, 250};

    std::vector<engine::Ref<PlayerSkinItem_UI>> playerSkinItemList;
    bool isInit = false;
    engine::Ref<PlayerSkinItem_UI> curPanelShowSkinItem;

    void OnEnable() override;
    void OnDisable() override;
    void OnEnter(Action onComplete) override;
    void OnExit(Action onComplete) override;

    void Initialize();
    void UpdateCurrentSkin();
    void SelectSkin(const SkinItemConfig& config, SkinItemData& data);
    void RefreshItems();

    void OnCloseBtnClick();
    void OnSelectBtnClick();
    void OnCashBtnClick();
    void OnRVBtnClick();

    static void Reflect(engine::Fields<PlayerSkinPanel>& f);

private:
    void ShowSelectedOnly();
    void GrantOneVideo(PlayerSkinName name);
    void WriteVideoTexts(const SkinItemConfig& config);

    engine::Sequence opening_;
    std::vector<std::pair<engine::Ref<engine::Button>, int>> clicks_;
    bool requesting_ = false;
};
