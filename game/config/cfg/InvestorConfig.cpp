/*
 * Reads an investor row with the strict readers and prints it back as debug text.
 */
#include "game/config/cfg/InvestorConfig.h"

namespace cfg::build {

using namespace cfg::json;

// Every key is required whatever the flags say: a row with needTutorial false must still carry a
// tutorialName string.
InvestorConfig::InvestorConfig(const engine::Json& j)
    : Id(ReadInt(j, "id")),
      NeedInvestor(ReadBool(j, "needInvestor")),
      NeedOriginalGrass(ReadBool(j, "needOriginalGrass")),
      NeedTutorial(ReadBool(j, "needTutorial")),
      TutorialName(ReadString(j, "tutorialName")),
      RewardValue(ReadDouble(j, "rewardValue")),
      SpeakList(ReadStringList(j, "speakList")) {}

std::shared_ptr<InvestorConfig> InvestorConfig::DeserializeInvestorConfig(const engine::Json& j) {
    return std::make_shared<InvestorConfig>(j);
}

// Flags print as True or False, and the speak list as its bare strings between brackets.
std::string InvestorConfig::ToString() const {
    return "{ id:" + Text(Id) + ",needInvestor:" + Text(NeedInvestor) + ",needOriginalGrass:" + Text(NeedOriginalGrass) +
           ",needTutorial:" + Text(NeedTutorial) + ",tutorialName:" + TutorialName + ",rewardValue:" + Text(RewardValue) +
           ",speakList:" + Text(SpeakList) + ",}";
}

}  // namespace cfg::build
