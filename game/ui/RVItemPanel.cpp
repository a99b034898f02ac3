/*
 * Presents one offer at a time and routes each button to the matching reward of that offer.
 * InitRVItem stores the reward handlers, the ad placement and source, and the gem price; the
 * button methods use them later, so it has to run before a press can pay anything. Each reward
 * method takes its handler out of the member before running it, then closes the dialog. OnEnter
 * and OnExit animate the panel and switch player movement off and on.
 */
#include "game/ui/RVItemPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/framework/PromptPop.h"
#include "game/framework/UIManager.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsPointName.h"
#include "game/services/PlayerFacts.h"
#include "game/simulation/CombineHelper.h"
#include "game/simulation/Player.h"

namespace {

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
    if (part) part->Owner().SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// The player stands still while an offer is open.
void EnablePlayerMove(bool enable) {
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    // Nothing happens when the scene has no player or the player's entity id is negative.
    if (player && player->EntityId() >= 0) Project::Helper::EcsComponentHelper::CombineHelper::EnableMove(player->EntityId(), enable);
}

}  // namespace

void RVItemPanel::OnEnable() {
    // Remembers each button with its listener id so OnDisable can remove exactly what was added; a
    // button that is not set leaves no entry.
    auto bind = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (button) listeners_.emplace_back(button.Get(), button->AddClickListener(std::move(action)));
    };
    bind(btn_close, [this] { Close(); });
    bind(btn_rv, [this] { WatchVideo(); });
    bind(generalGet_Btn, [this] { GeneralGetReward(); });
    bind(gemGet_Btn, [this] { GemGetReward(); });
}

void RVItemPanel::OnDisable() {
    for (auto& [button, id] : listeners_) button->RemoveClickListener(id);
    listeners_.clear();
}

void RVItemPanel::OnEnter(Action onComplete) {
    UIBase::OnEnter(std::move(onComplete));
    if (mask_bg) mask_bg->alpha = 0;
    if (panelRect) panelRect->GetTransform().SetLocalScale({0, 0, 0});
    if (btn_close) {
        // The close button is active from the start but scaled to zero, and it grows only as the
        // last step of the opening.
        btn_close->Owner().SetActive(true);
        btn_close->GetTransform().SetLocalScale({0, 0, 0});
    }
    showTween_.Kill();
    engine::Sequence sequence = engine::Sequence::Create();
    if (mask_bg) {
        engine::Ref<engine::CanvasGroup> group = mask_bg;
        sequence.Append(engine::Tween::FloatTo([group] { return group ? group->alpha : 0.f; },
                                               [group](float a) {
                                                   if (group) group->alpha = a;
                                               },
                                               0.6f, 0.2f));
    }
    if (panelRect) sequence.Append(engine::Tween::LocalScale(panelRect->GetTransform(), 1.0f, 0.3f));
    // Holds the close button back. The mask takes 0.2 seconds and the panel 0.3, so with a delay
    // of 2 seconds the button starts to grow at 2.5.
    sequence.AppendInterval(Config::SundryConfig().AllNormalBtnDelayTime());
    if (btn_close) sequence.Append(engine::Tween::LocalScale(btn_close->GetTransform(), 1.0f, 0.3f));
    sequence.SetTarget(Owner());
    showTween_ = sequence;
    EnablePlayerMove(false);
}

void RVItemPanel::OnExit(Action onComplete) {
    showTween_.Kill();
    EnablePlayerMove(true);
    // Without a panel there is nothing to shrink, so the base exit runs at once instead of after
    // the 0.4 second tween.
    if (!panelRect) {
        UIBase::OnExit(std::move(onComplete));
        return;
    }
    engine::Ref<RVItemPanel> self(this);
    showTween_ = engine::Tween::LocalScale(panelRect->GetTransform(), 0.0f, 0.4f)
                     .SetEase(engine::Ease::InBack)
                     .SetTarget(Owner())
                     .OnComplete([self, done = std::move(onComplete)]() mutable {
                         if (self) self->UIBase::OnExit(std::move(done));
                     });
}

RVItemBase* RVItemPanel::GetPopRvItem(RVItemBase::RVItemType type) const {
    for (const auto& item : PopRvItemList)
        if (item && item->itemType == type) return item.Get();
    return nullptr;
}

void RVItemPanel::InitRVItem(RVItemBase& rvItem, RVItemPanelConfig config) {
    // All three handlers are dropped first, because the general and gem ones are set only under
    // their flags and could otherwise still belong to the previous offer.
    getRewardEvent = nullptr;
    generalGetRwardEvent = nullptr;
    gemGetRewardEvent = nullptr;
    engine::Ref<RVItemBase> item(&rvItem);
    // Unlike the other two, this handler is bound whatever the flags say. It holds a Ref to the
    // offer and grants nothing if the offer is gone when it runs.
    getRewardEvent = [item] {
        if (item) item->GetRVReward();
    };
    if (img_icon) img_icon->sprite = rvItem.GetIcon();
    if (bg_img) bg_img->sprite = rvItem.GetBackground();
    SetText(txt_Title, rvItem.GetTitle());
    SetText(txt_Effect, rvItem.GetEffectText());
    // Kept for later: the video request passes both on, and the gem spend joins them into one
    // label.
    placement_ = rvItem.RVKey;
    source_ = rvItem.RVSource;

    SetShown(btn_rv, config.Has(RVItemPanelConfig::RV));
    if (config.Has(RVItemPanelConfig::RV)) SetText(rv_txt, rvItem.GetRvEffectText());
    Project::Analytics::Analytics::LogEvent(AnalyticsPointName::RVPopPanel_Show,
                                            {{"Level", PlayerFacts::Level()},
                                             {"Star", PlayerFacts::StarText()},
                                             {"ExpLevel", PlayerFacts::ExpLevel()},
                                             {"RV_Placement", placement_},
                                             {"AdSource", source_}});
    SetShown(btn_money, config.Has(RVItemPanelConfig::Money));
    if (config.Has(RVItemPanelConfig::General)) {
        generalGetRwardEvent = [item] {
            if (item) item->GetGeneralReward();
        };
        // Written here as well, so the video text is filled even when only the general flag is
        // set.
        SetText(rv_txt, rvItem.GetRvEffectText());
        SetText(general_txt, rvItem.GetGeneralEffectText());
    }
    SetShown(generalGet_Btn, config.Has(RVItemPanelConfig::General));
    if (config.Has(RVItemPanelConfig::Gem)) {
        gemGetRewardEvent = [item] {
            if (item) item->GetGemReward();
        };
        SetText(gem_txt, rvItem.GetGemEffectText());
        needGemCount = rvItem.GemCount;
    }
    SetShown(gemGet_Btn, config.Has(RVItemPanelConfig::Gem));
    const float duration = rvItem.GetRewardDuration();
    // An offer with a duration of zero or less hides the whole duration block and leaves its text
    // as it was.
    SetShown(durationRoot.Get(), duration > 0);
    if (duration > 0) {
        // to_string writes six decimals, so the padding is cut off: 30 goes from "30.000000" to
        // "30." to "30s", and 2.5 becomes "2.5s". The trimming stops at the point, which protects
        // the zero in 30.
        std::string text = std::to_string(duration);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') text.pop_back();
        SetText(txt_duration, text + "s");
    }
}

void RVItemPanel::WatchVideo() {
    AdsManager* ads = Managers::AD();
    if (!ads) return;
    // The result may arrive after the dialog is gone, so the callback holds a Ref and checks it.
    engine::Ref<RVItemPanel> self(this);
    // A failed or missing video leaves the dialog open.
    ads->TryShowRewardedAd(placement_, source_, [self](bool success) {
        if (self && success) self->GetReward();
    });
}

void RVItemPanel::GetReward() {
    // The handler is moved out and the member cleared before it runs, so a repeated call finds
    // nothing to pay. The explicit null is needed because a moved-from std::function has an
    // unspecified state.
    std::function<void()> reward = std::move(getRewardEvent);
    getRewardEvent = nullptr;
    if (reward) reward();
    Close();
}

void RVItemPanel::GeneralGetReward() {
    std::function<void()> reward = std::move(generalGetRwardEvent);
    generalGetRwardEvent = nullptr;
    if (reward) reward();
    Close();
}

void RVItemPanel::GemGetReward() {
    std::function<void()> reward = std::move(gemGetRewardEvent);
    gemGetRewardEvent = nullptr;
    CurrencyDataModel& wallet = Data::Currency();
    // Having exactly the price is enough: 10 gems buy an offer that costs 10. The gems are taken
    // and the wallet saved before the reward runs, and the dialog closes on either branch.
    if (wallet.GemCount() >= needGemCount) {
        wallet.CostGem(needGemCount, "Gem_Spend", placement_ + source_);
        wallet.Save();
        if (reward) reward();
    } else {
        PromptPop::Create("Not Enough Gem!");
    }
    Close();
}

void RVItemPanel::Close() {
    // A video that succeeds after the dialog was closed therefore finds no handler and grants
    // nothing.
    getRewardEvent = nullptr;
    if (UIManager* ui = Managers::TryUI()) ui->CloseUI(Owner().Name());
}
