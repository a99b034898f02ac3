/*
 * Runs the skin shop: a list of rows, a preview of the clicked skin and the buttons that select or
 * buy it. Three states are kept apart: the skin shown (curPanelShowSkinItem), the skin picked
 * (currentPlayerSkinSelectName in the manager) and the skin worn. A row click changes the first,
 * selecting or buying changes the second, and closing with the close button turns the pick into
 * the worn skin. Initialize must succeed before UpdateCurrentSkin, and rows are refreshed after
 * each change of pick or ownership.
 */
#include "game/ui/PlayerSkinPanel.h"

#include <cmath>
#include <cstdio>

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/PlayerSkinManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/PanelOpening.h"

namespace {
void Show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}
// For a component the whole object that carries it is switched, so a button goes with its
// children.
template <class C>
void Show(const engine::Ref<C>& c, bool shown) {
    if (c) c->Owner().SetActive(shown);
}
// Turns a fraction into a percentage with at most one decimal: 0.125 gives "12.5", 0.1234 gives
// "12.3", and 0.15 gives "15" because %g drops trailing zeros.
std::string Percent(float fraction) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(fraction * 1000) / 10);
    return text;
}
}  // namespace

void PlayerSkinPanel::OnEnable() {
    // Stores each button beside its listener id, so OnDisable can undo just what was bound here; a
    // button that is not set is skipped.
    auto bind = [this](const engine::Ref<engine::Button>& b, void (PlayerSkinPanel::*m)()) {
        if (b) clicks_.emplace_back(b, b->AddClickListener([this, m] { (this->*m)(); }));
    };
    bind(close_btn, &PlayerSkinPanel::OnCloseBtnClick);
    bind(selected_btn, &PlayerSkinPanel::OnSelectBtnClick);
    bind(money_btn, &PlayerSkinPanel::OnCashBtnClick);
    bind(mutipleRv_btn, &PlayerSkinPanel::OnRVBtnClick);
}

void PlayerSkinPanel::OnDisable() {
    for (auto& [button, id] : clicks_)
        if (button) button->RemoveClickListener(id);
    clicks_.clear();
}

void PlayerSkinPanel::OnEnter(Action onComplete) {
    // The rows must exist first: UpdateCurrentSkin picks from them and stops with an error if they
    // were not built.
    Initialize();
    UpdateCurrentSkin();
    UIBase::OnEnter(std::move(onComplete));
    PanelOpening::EnablePlayerMove(false);
    opening_.Kill();
    opening_ = PanelOpening::PlayOpening(bg.Get(), panelRect.Get());
}

void PlayerSkinPanel::OnExit(Action onComplete) {
    opening_.Kill();
    // Killing the opening midway leaves the panel at a partial scale, so full size is put back.
    if (panelRect) panelRect->GetTransform().SetLocalScale({1, 1, 1});
    PanelOpening::EnablePlayerMove(true);
    UIBase::OnExit(std::move(onComplete));
}

void PlayerSkinPanel::Initialize() {
    // The rows are built once and reused by later openings. Without a content object the flag
    // stays false, so the next opening tries again.
    if (isInit) return;
    playerSkinItemList.clear();
    if (!playerSkinItemContent) {
        engine::Log::Error("PlayerSkinPanel: no playerSkinItemContent");
        return;
    }
    engine::SceneObject& content = *playerSkinItemContent;
    // Counts down because detaching a child shortens the list; going up would skip the child that
    // moves into the freed place.
    for (size_t i = content.ChildCount(); i-- > 0;) {
        engine::SceneObject& old = content.GetChild(i);
        old.SetParent(nullptr, false);
        engine::SceneObject::Destroy(&old);
    }
    PlayerSkinDataModel& model = PlayerSkinManager::GetPlayerSkinDataModel();
    const auto& rows = PlayerSkinManager::GetPlayerSkinConfig().GetAllSkinItemList();
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::SceneObject* object = engine::Resources::Current().TryInstantiate(playerSkinItemTemplate, &content);
        PlayerSkinItem_UI* item = object ? object->TryGetComponent<PlayerSkinItem_UI>() : nullptr;
        if (!item) {
            engine::Log::Error("PlayerSkinPanel: the row template " + playerSkinItemTemplate + " has no PlayerSkinItem_UI");
            break;
        }
        const int cols = columns > 0 ? columns : 1;
        if (auto* rect = object->TryGetComponent<engine::RectTransform>()) {
            // Columns are centred on x = 0 and rows go downwards. With 3 columns, item 4 is in
            // column 1 and row 1: x = (1 - 1) * cellSize.x = 0 and y = -cellSize.y. With 2 columns
            // the offsets are -0.5 and +0.5 cells.
            const float column = static_cast<float>(static_cast<int>(i) % cols) - static_cast<float>(cols - 1) / 2;
            rect->SetAnchoredPosition({column * cellSize.x, -static_cast<float>(static_cast<int>(i) / cols) * cellSize.y});
        }
        object->SetName("SkinItem_" + PlayerSkinNameText(rows[i].playerSkinName));
        item->Init(rows[i], model.GetData(rows[i].playerSkinName));
        playerSkinItemList.emplace_back(item);
        engine::Ref<PlayerSkinItem_UI> ref(item);
        // A click shows the skin without picking it, so the player can look at skins not yet
        // owned. The row is held by Ref and tested, as it may be gone by then.
        item->SetOnClick([this, ref] {
            if (!ref || !ref->Config() || !ref->Data()) return;
            curPanelShowSkinItem = ref;
            SelectSkin(*ref->Config(), *ref->Data());
        });
    }
    isInit = true;
}

void PlayerSkinPanel::UpdateCurrentSkin() {
    if (!isInit) {
        engine::Log::Error("皮肤界面还未进行初始化");
        return;
    }
    // Each opening starts from the worn skin, or from the first row when none matches, so a pick
    // left over from an earlier showing is replaced.
    const SkinItemConfig* worn = PlayerSkinManager::CurrentPlayerSkinConfig();
    PlayerSkinItem_UI* shown = nullptr;
    for (auto& item : playerSkinItemList)
        if (item && worn && item->CurSkinName() == worn->playerSkinName) shown = item.Get();
    if (!shown && !playerSkinItemList.empty()) shown = playerSkinItemList.front().Get();
    if (!shown) return;
    curPanelShowSkinItem.Reset(shown);
    // Written before SelectSkin and RefreshItems, which both read it to decide what is marked as
    // selected.
    if (PlayerSkinManager* manager = PlayerSkinManager::Instance()) manager->currentPlayerSkinSelectName = shown->CurSkinName();
    SelectSkin(*shown->Config(), *shown->Data());
    RefreshItems();
}

// Draws one skin and changes no pick, ownership or money. Ownership is tested first; the way to
// obtain the skin matters only when it is not owned. Each branch sets all the button groups,
// because the widgets still show the skin drawn before.
void PlayerSkinPanel::SelectSkin(const SkinItemConfig& config, SkinItemData& data) {
    // The preview: the skin's colours on the figure.
    if (skinShowRoot) {
        // Colours go to children by position, the first colour to the first child. A child with no
        // Image still uses up its position, and children past the last colour are left as they
        // are.
        for (size_t i = 0; i < skinShowRoot->ChildCount(); ++i)
            if (auto* part = skinShowRoot->GetChild(i).TryGetComponent<engine::Image>(); part && i < config.previewColors.size())
                part->color = config.previewColors[i];
    }
    // The bonuses.
    Show(unlockLabel, false);
    for (auto& label : playerSkillLabelList) Show(label, false);
    // Slots are fixed by kind of bonus, not filled in order: a skin with a speed bonus alone uses
    // slot 1 and leaves slot 0 hidden. A missing slot is passed over.
    auto label = [this](size_t slot, const std::string& text) {
        if (slot >= playerSkillLabelList.size() || !playerSkillLabelList[slot]) return;
        playerSkillLabelList[slot]->Owner().SetActive(true);
        playerSkillLabelList[slot]->UpdateLabel(text);
    };
    if (config.playerCapacityAdd > 0) label(0, "+" + std::to_string(config.playerCapacityAdd) + " Capacity");
    if (config.playerMoveSpeedAdd > 0) label(1, "+" + Percent(config.playerMoveSpeedAdd) + "% Speed");
    if (config.playerRecycleTrashAdd > 0) label(2, "+" + Percent(config.playerRecycleTrashAdd) + "% Income");

    const PlayerSkinManager* manager = PlayerSkinManager::Instance();
    const PlayerSkinName selected = manager ? manager->currentPlayerSkinSelectName : PlayerSkinName::None;
    if (PlayerSkinManager::IsOwned(config)) {
        Show(descriptionLabel, false);
        Show(getSkinBtnGroup, false);
        Show(selectGroup, true);
        // Just one of the mark and the select button is shown, depending on whether this skin is
        // the pick.
        Show(isSelectedObj, config.playerSkinName == selected);
        Show(selected_btn, config.playerSkinName != selected);
        Show(disableSelected_btn, false);
        return;
    }
    switch (config.activeMothod) {
        case ActiveMothod::Event:
            Show(descriptionLabel, true);
            if (eventDescription_txt) eventDescription_txt->text = config.skinEventDescription;
            Show(selectGroup, true);
            Show(disableSelected_btn, true);
            Show(isSelectedObj, false);
            Show(selected_btn, false);
            Show(getSkinBtnGroup, false);
            break;
        case ActiveMothod::CashAndAds: {
            Show(descriptionLabel, false);
            Show(selectGroup, false);
            Show(getSkinBtnGroup, true);
            // A way the row does not offer has no button: no price, no cash button; no videos, no video button.
            const bool sellsForCash = config.price > 0;
            // With a price, either the live or the disabled cash button appears, never both. The
            // answer holds for this drawing, so OnCashBtnClick checks the balance again.
            const bool enough = Data::Currency().Cash() >= config.price;
            Show(money_btn, sellsForCash && enough);
            Show(moneyDisable_btn, sellsForCash && !enough);
            const std::string price = VantoUtility::ToCashFormatString(config.price);
            if (money_txt) money_txt->text = price;
            if (moneyDisable_txt) moneyDisable_txt->text = price;
            const bool sellsForVideos = config.requiredAd > 0;
            Show(mutipleRv_btn, sellsForVideos);
            Show(mutipleRvDisable_btn, false);
            // Holding a ticket changes the icon here; OnRVBtnClick looks at the tickets again and
            // spends one before it turns to a video.
            const bool tickets = Data::Currency().TicketCount() > 0;
            Show(mutipleRv_img, !tickets);
            Show(mutipleTicket_img, tickets);
            WriteVideoTexts(config);
            break;
        }
        default:
            // Not owned and no way in the game's rules to own it: nothing to buy, nothing to wear.
            Show(descriptionLabel, false);
            Show(getSkinBtnGroup, false);
            Show(selectGroup, true);
            Show(disableSelected_btn, true);
            Show(isSelectedObj, false);
            Show(selected_btn, false);
            break;
    }
    (void)data;
}

void PlayerSkinPanel::RefreshItems() {
    for (auto& item : playerSkinItemList)
        if (item) item->UpdateItemState();
}

// Makes the shown skin the pick and draws the owned, selected state directly. Callers make sure
// the skin is owned first. Nothing is worn yet; that waits for OnCloseBtnClick.
void PlayerSkinPanel::ShowSelectedOnly() {
    Show(selectGroup, true);
    Show(isSelectedObj, true);
    Show(selected_btn, false);
    Show(disableSelected_btn, false);
    Show(getSkinBtnGroup, false);
    if (PlayerSkinManager* manager = PlayerSkinManager::Instance(); manager && curPanelShowSkinItem)
        manager->currentPlayerSkinSelectName = curPanelShowSkinItem->CurSkinName();
    // After the pick is written, so the old row loses its mark and the new one gains it.
    RefreshItems();
}

void PlayerSkinPanel::OnSelectBtnClick() {
    if (!curPanelShowSkinItem || !curPanelShowSkinItem->Config()) return;
    if (!PlayerSkinManager::IsOwned(*curPanelShowSkinItem->Config())) return;
    ShowSelectedOnly();
}

void PlayerSkinPanel::OnCashBtnClick() {
    if (!curPanelShowSkinItem || !curPanelShowSkinItem->Config()) return;
    const SkinItemConfig& config = *curPanelShowSkinItem->Config();
    // Bought already (a second click of the same frame), or not for cash.
    if (PlayerSkinManager::IsOwned(config) || config.activeMothod != ActiveMothod::CashAndAds || !(config.price > 0)) return;
    CurrencyDataModel& wallet = Data::Currency();
    // The balance may have changed since the buttons were drawn, so it is tested again just before
    // paying.
    if (wallet.Cash() < config.price) return;
    const double price = config.price;
    wallet.CostCash(price, "Money_Spend", "PlayerSkinCost_" + PlayerSkinNameText(config.playerSkinName), true);
    wallet.Save();
    // The running total is read back, raised by this price and stored: 500 spent before and a
    // price of 200 store 700.
    const double total = PlayerSkinManager::TotalSkinCashSpend() + price;
    PlayerSkinManager::SetTotalSkinCashSpend(total);
    char line[96];
    std::snprintf(line, sizeof line, "皮肤总花费TotalSkinCashSpend %.17g：", total);
    engine::Log::Info(line);
    // Ownership is recorded before the redraw, because the rows ask IsOwned for their colour and
    // lock mark.
    PlayerSkinManager::SetSkinDataActive(config.playerSkinName);
    ShowSelectedOnly();
}

// One press earns one unit of progress, by ticket if there is one, otherwise by video. The ticket
// route finishes within the call; the video route finishes in the callback, and requesting_ blocks
// further presses until then.
void PlayerSkinPanel::OnRVBtnClick() {
    if (!curPanelShowSkinItem || !curPanelShowSkinItem->Config() || requesting_) return;
    const SkinItemConfig& config = *curPanelShowSkinItem->Config();
    if (PlayerSkinManager::IsOwned(config) || config.requiredAd <= 0) return;
    // Copied because the player may click another row while the video runs; the reward must go to
    // the skin it was started for.
    const PlayerSkinName name = config.playerSkinName;
    const std::string source = PlayerSkinNameText(name);
    CurrencyDataModel& wallet = Data::Currency();
    if (wallet.CheckTicketsEnough(1)) {
        wallet.CostTickets(1, "PlayerSkinRv", source);
        wallet.Save();
        GrantOneVideo(name);
        EventCenter::Invoke("OnWatchRVSuccess");
        return;
    }
    AdsManager* ads = Managers::AD();
    if (!ads) return;
    requesting_ = true;
    engine::Ref<PlayerSkinPanel> self(this);
    ads->TryShowRewardedAd("PlayerSkinRv", source, [self, name](bool success) {
        PlayerSkinPanel* panel = self.Get();
        // Cleared on failure as well as success, or one failed video would block the button from
        // then on.
        if (panel) panel->requesting_ = false;
        if (!success) return;
        // The count is kept by PlayerSkinManager and not by the panel, so a watched video still
        // counts when the panel is gone.
        if (panel)
            panel->GrantOneVideo(name);
        else
            PlayerSkinManager::AddSkinRvRequireCount(name);
    });
}

// Adds one to the skin's count and, once the manager finds it enough, unlocks the skin. It works
// by name and not on the shown row, since the two can differ after a video.
void PlayerSkinPanel::GrantOneVideo(PlayerSkinName name) {
    PlayerSkinManager::AddSkinRvRequireCount(name);
    const SkinItemConfig* config = PlayerSkinManager::GetPlayerSkinConfig().GetSkinItemConfig(name);
    const bool shown = curPanelShowSkinItem && curPanelShowSkinItem->CurSkinName() == name;
    // After the count is raised, so the text includes this video; the texts belong to the shown
    // skin and are left alone for another one.
    if (config && shown) WriteVideoTexts(*config);
    if (!PlayerSkinManager::CheckSkinDataRvEnough(name)) return;
    PlayerSkinManager::SetSkinDataActive(name);
    // If the player has moved on to another skin, the view and the pick stay theirs and the rows
    // alone are redrawn.
    if (shown) ShowSelectedOnly();
    else RefreshItems();
}

void PlayerSkinPanel::WriteVideoTexts(const SkinItemConfig& config) {
    // Progress over requirement: 1 counted of 3 required reads "1/3". The live and the disabled
    // button get the same text.
    const std::string text =
        std::to_string(PlayerSkinManager::GetSkinRvRequireCount(config.playerSkinName)) + "/" + std::to_string(config.requiredAd);
    if (mutipleRv_txt) mutipleRv_txt->text = text;
    if (mutipleRvDisable_txt) mutipleRvDisable_txt->text = text;
}

void PlayerSkinPanel::OnCloseBtnClick() {
    if (PlayerSkinManager* manager = PlayerSkinManager::Instance()) {
        const PlayerSkinName picked = manager->currentPlayerSkinSelectName;
        // The pick is applied once, on leaving, however often it changed in the shop. No pick, or
        // the skin already worn, leaves the player as is.
        if (picked != PlayerSkinName::None && picked != PlayerSkinManager::CurrentPlayerSkinName()) PlayerSkinManager::ChooseSkin(picked);
    }
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI("PlayerSkinPanel");
}

// Run-time state such as isInit, requesting_ and the shown row is not registered here; the panel
// sets it as it runs.
void PlayerSkinPanel::Reflect(engine::Fields<PlayerSkinPanel>& f) {
    ReflectBase(f);
    f.Field("bg", &PlayerSkinPanel::bg)
        .Field("panelRect", &PlayerSkinPanel::panelRect)
        .Field("close_btn", &PlayerSkinPanel::close_btn)
        .Field("currencyCell", &PlayerSkinPanel::currencyCell)
        .Field("showSkinImage", &PlayerSkinPanel::showSkinImage)
        .Field("skinShowRoot", &PlayerSkinPanel::skinShowRoot)
        .Field("getSkinBtnGroup", &PlayerSkinPanel::getSkinBtnGroup)
        .Field("money_btn", &PlayerSkinPanel::money_btn)
        .Field("money_txt", &PlayerSkinPanel::money_txt)
        .Field("moneyDisable_btn", &PlayerSkinPanel::moneyDisable_btn)
        .Field("moneyDisable_txt", &PlayerSkinPanel::moneyDisable_txt)
        .Field("mutipleRv_btn", &PlayerSkinPanel::mutipleRv_btn)
        .Field("mutipleRv_txt", &PlayerSkinPanel::mutipleRv_txt)
        .Field("mutipleRvDisable_btn", &PlayerSkinPanel::mutipleRvDisable_btn)
        .Field("mutipleRvDisable_txt", &PlayerSkinPanel::mutipleRvDisable_txt)
        .Field("mutipleRv_img", &PlayerSkinPanel::mutipleRv_img)
        .Field("mutipleTicket_img", &PlayerSkinPanel::mutipleTicket_img)
        .Field("selectGroup", &PlayerSkinPanel::selectGroup)
        .Field("selected_btn", &PlayerSkinPanel::selected_btn)
        .Field("disableSelected_btn", &PlayerSkinPanel::disableSelected_btn)
        .Field("isSelectedObj", &PlayerSkinPanel::isSelectedObj)
        .Field("descriptionLabel", &PlayerSkinPanel::descriptionLabel)
        .Field("eventDescription_txt", &PlayerSkinPanel::eventDescription_txt)
        .Field("unlockLabel", &PlayerSkinPanel::unlockLabel)
        .Field("unlockDescription_txt", &PlayerSkinPanel::unlockDescription_txt)
        .Field("skillLabelGroup", &PlayerSkinPanel::skillLabelGroup)
        .Field("playerSkillLabelList", &PlayerSkinPanel::playerSkillLabelList)
        .Field("playerSkinItemContent", &PlayerSkinPanel::playerSkinItemContent)
        .Field("playerSkinItemTemplate", &PlayerSkinPanel::playerSkinItemTemplate)
        .Field("columns", &PlayerSkinPanel::columns)
        .Field("cellSize", &PlayerSkinPanel::cellSize);
}
