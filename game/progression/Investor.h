#pragma once
// The investor who walks into the restaurant when an investor zone opens, talks through his lines in
// the investor dialog, pays his gift and walks out again. He walks straight at 6 units per second.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/config/cfg/InvestorConfig.h"

class Investor : public engine::Component {
public:
    static constexpr float kWalkSpeed = 6;

    engine::Ref<engine::SceneObject> rotateRoot;
    engine::Ref<engine::SceneObject> EnterTrans, TargetTrans, DisableTrans;
    std::vector<std::string> speakList;
    double rewardValue = 0;
    // Raised once when the investor leaves after his gift, then cleared.
    std::vector<std::function<void()>> onInvestorComplete;

    void Update() override;

    // Lines from the row, each with its first "|" replaced by the reward as money text.
    void InitInvestor(const cfg::build::InvestorConfig& config);
    // Walks from EnterTrans to TargetTrans, then opens the investor dialog.
    void EnterRestaurant();
    // Raises onInvestorComplete; 0.5 s later walks to DisableTrans and hides.
    void ExitRestaurant();
    bool IsWalking() const { return walking_; }

    static void Reflect(engine::Fields<Investor>& f) {
        f.Field("rotateRoot", &Investor::rotateRoot)
            .Field("EnterTrans", &Investor::EnterTrans)
            .Field("TargetTrans", &Investor::TargetTrans)
            .Field("DisableTrans", &Investor::DisableTrans);
    }

private:
    void WalkTo(engine::Vec3 target, std::function<void()> onArrive);
    void OpenDialog();

    bool walking_ = false;
    engine::Vec3 target_{};
    std::function<void()> onArrive_;
};
