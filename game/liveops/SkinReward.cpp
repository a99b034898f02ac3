/*
 * Grants a skin through PlayerSkinManager. InitReward keeps the skin's name as text, and the other
 * methods parse it again whenever they need the enum value, so InitReward has to run first.
 */
#include "game/liveops/SkinReward.h"

#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/progression/PlayerSkinManager.h"

namespace RewardSystem {

void SkinReward::InitReward(SingleRewardConfigRef config) {
    SingleReward::InitReward(std::move(config));
    const std::string text = rewardConfig ? rewardConfig->extraParam : std::string();
    // Text that parses to None is not kept; a null config ends up the same way.
    playerSkinName = ParsePlayerSkinName(text) == PlayerSkinName::None ? std::string() : text;
}

void SkinReward::GetReward(const std::string&, const std::string&) {
    const PlayerSkinName name = ParsePlayerSkinName(playerSkinName);
    PlayerSkinManager::SetSkinDataActive(name);
    PlayerSkinManager::ChooseSkin(name);
}

std::string SkinReward::GetRewardIcon() {
    const SkinItemConfig* row = PlayerSkinManager::GetPlayerSkinConfig().GetSkinItemConfig(ParsePlayerSkinName(playerSkinName));
    // A skin without a config row has no icon.
    return row ? row->skinImage : std::string();
}

bool SkinReward::CanGetReward() {
    // Ownership is looked up only while the skin system is on.
    if (!Config::SundryConfig().NeedSkinSystem()) return false;
    return !PlayerSkinManager::GetPlayerSkinDataModel().GetData(ParsePlayerSkinName(playerSkinName)).isActive;
}

}  // namespace RewardSystem
