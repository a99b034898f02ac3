#pragma once
// One row of the investor table ("build_tbinvestor"): an investor build spot.
#include <memory>
#include <string>
#include <vector>

#include "game/config/cfg/BeanBase.h"

namespace cfg::build {

class InvestorConfig : public BeanBase {
public:
    static constexpr int __ID__ = -1053862502;

    explicit InvestorConfig(const engine::Json& j);
    static std::shared_ptr<InvestorConfig> DeserializeInvestorConfig(const engine::Json& j);

    int Id;  // build id of the investor zone; the table's key
    bool NeedInvestor;
    bool NeedOriginalGrass;
    bool NeedTutorial;
    std::string TutorialName;
    double RewardValue;
    std::vector<std::string> SpeakList;

    std::string ToString() const override;
    int GetTypeId() const override { return __ID__; }
    void ResolveRef() const {}
};

}  // namespace cfg::build
