/*
 * Builds the record from a JSON object with the strict readers, so a missing key or wrong kind
 * throws from the constructor and no half-filled record exists.
 */
#include "game/config/cfg/BuildLevelConfig.h"

namespace cfg::build {

using namespace cfg::json;

BuildLevelConfig::BuildLevelConfig(const engine::Json& j)
    : Cost(ReadDouble(j, "cost")),
      Star(ReadInt(j, "star")),
      CostLabelText(ReadString(j, "costLabelText")),
      LevelReq(ReadInt(j, "levelReq")),
      IconPath(ReadString(j, "iconPath")),
      BubbleTitle(ReadString(j, "bubbleTitle")) {}

std::shared_ptr<BuildLevelConfig> BuildLevelConfig::DeserializeBuildLevelConfig(const engine::Json& j) {
    return std::make_shared<BuildLevelConfig>(j);
}

// Strings go in unquoted, which makes this debug text rather than JSON.
std::string BuildLevelConfig::ToString() const {
    return "{ cost:" + Text(Cost) + ",star:" + Text(Star) + ",costLabelText:" + CostLabelText + ",levelReq:" +
           Text(LevelReq) + ",iconPath:" + IconPath + ",bubbleTitle:" + BubbleTitle + ",}";
}

}  // namespace cfg::build
