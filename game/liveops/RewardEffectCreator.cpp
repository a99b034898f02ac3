/*
 * Plays the visible side of a reward and grants nothing itself. Rewards are first turned into icon
 * and text items by CreateRewardUIItemInfos, and the purchase popup then lists them. Where the UI
 * manager is absent, the popup is skipped and the HUD lookup gives null.
 */
#include "game/liveops/RewardEffectCreator.h"

#include "engine/log/Log.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIObjectBurst.h"
#include "game/ui/PurchaseSuccessPop.h"

namespace RewardSystem {

UIBase* RewardEffectCreator::MainPanel() {
    UIManager* ui = Managers::TryUI();
    return ui ? ui->MainPanel() : nullptr;
}

void RewardEffectCreator::PlayUIObjectBurst(engine::SceneObject& burstTrans, engine::SceneObject& collectTarget,
                                            engine::SceneObject& canvasParent, const std::string& sprite) {
    UIObjectBurst::Create(burstTrans, collectTarget, canvasParent, sprite).Play();
}

void RewardEffectCreator::OpenPurchaseSuccessUI(const RewardUIItemInfo& uiItemInfo) {
    // Naming the vector type selects the list overload, so one item and many share a single path.
    OpenPurchaseSuccessUI(std::vector<RewardUIItemInfo>{uiItemInfo});
}

void RewardEffectCreator::OpenPurchaseSuccessUI(const std::vector<RewardUIItemInfo>& uiItemInfo) {
    UIManager* ui = Managers::TryUI();
    if (!ui) return;
    // Opening can yield null, in which case nothing is filled in or played.
    if (PurchaseSuccessPop* pop = ui->OpenUI<PurchaseSuccessPop>()) pop->Initialize(uiItemInfo).Play();
}

std::vector<RewardUIItemInfo> RewardEffectCreator::CreateRewardUIItemInfos(const std::vector<std::shared_ptr<SingleReward>>& rewards) {
    std::vector<RewardUIItemInfo> infos;
    for (const auto& reward : rewards) {
        // Packs keep null entries, which are dropped here: three rewards with a null second give
        // two items, so positions no longer match the pack.
        if (!reward) continue;
        infos.push_back({reward->GetRewardIcon(), true, reward->GetRewardAmountStr(), true});
    }
    return infos;
}

void RewardEffectCreator::OpenRewardPopupUI(const RewardUIItemInfo&) { engine::Log::Info("没做完"); }

}  // namespace RewardSystem
