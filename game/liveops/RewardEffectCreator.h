#pragma once
// The reward effects the reward dialogs play: an icon burst flying to a HUD cell and the reward
// popup listing what was got.
#include <memory>
#include <string>
#include <vector>

#include "game/liveops/RewardUIItemInfo.h"
#include "game/liveops/SingleReward.h"

class UIBase;
namespace engine {
class SceneObject;
}

namespace RewardSystem {

class RewardEffectCreator {
public:
    enum class RewardEffectType { UIBurst = 0, PurchaseUI = 1, RewardPopupUI = 2 };

    // The HUD panel under the dialog canvas, or null when there is none.
    static UIBase* MainPanel();
    static void PlayUIObjectBurst(engine::SceneObject& burstTrans, engine::SceneObject& collectTarget,
                                  engine::SceneObject& canvasParent, const std::string& sprite);
    static void OpenPurchaseSuccessUI(const RewardUIItemInfo& uiItemInfo);
    static void OpenPurchaseSuccessUI(const std::vector<RewardUIItemInfo>& uiItemInfo);
    static std::vector<RewardUIItemInfo> CreateRewardUIItemInfos(const std::vector<std::shared_ptr<SingleReward>>& rewards);
    // Not made yet: logs and shows nothing.
    static void OpenRewardPopupUI(const RewardUIItemInfo& uiItemInfo);
};

}  // namespace RewardSystem
