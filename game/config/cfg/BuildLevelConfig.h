/*
 * Declares a record that is filled in its constructor from one JSON object.
 */
#pragma once
// A generated build-step record; no shipped table holds it.
#include <memory>
#include <string>

#include "game/config/cfg/BeanBase.h"

namespace cfg::build {

class BuildLevelConfig : public BeanBase {
public:
    static constexpr int __ID__ = 2104087608;

    explicit BuildLevelConfig(const engine::Json& j);
    static std::shared_ptr<BuildLevelConfig> DeserializeBuildLevelConfig(const engine::Json& j);

    // Declaration order is also reading order, which decides which bad key is reported first.
    double Cost;
    int Star;
    std::string CostLabelText;
    int LevelReq;
    std::string IconPath;
    std::string BubbleTitle;

    std::string ToString() const override;
    int GetTypeId() const override { return __ID__; }
    // Has nothing to link, as the record refers to no other.
    void ResolveRef() const {}
};

}  // namespace cfg::build
