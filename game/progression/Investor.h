#pragma once
// The investor who walks into the restaurant when an investor zone opens, talks through his lines in
// the investor dialog, pays his gift and walks out again. He walks as the customers walk: a simulation
// entity with a mover (6 units per second), a turner and a path agent on the navigation mesh, and his
// animator's "IsMoving" set while he walks.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/config/cfg/InvestorConfig.h"

class Investor : public engine::Component {
public:
    int entityId = -1;  // his simulation entity, made by CreateEntity()
    engine::Ref<engine::SceneObject> rotateRoot;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> EnterTrans, TargetTrans, DisableTrans;
    std::vector<std::string> speakList;
    double rewardValue = 0;
    // Raised once when the investor leaves after his gift, then cleared.
    std::vector<std::function<void()>> onInvestorComplete;

    // His walking entity in the level's simulation world; the one he has is kept.
    int CreateEntity();
    // Lines from the row, each with its first "|" replaced by the reward as money text.
    void InitInvestor(const cfg::build::InvestorConfig& config);
    // Walks from EnterTrans to TargetTrans, then opens the investor dialog.
    void EnterRestaurant();
    // Raises onInvestorComplete; 0.5 s later walks to DisableTrans and hides.
    void ExitRestaurant();
    bool IsWalking() const { return walking_; }

    static void Reflect(engine::Fields<Investor>& f) {
        f.Field("rotateRoot", &Investor::rotateRoot)
            .Field("animator", &Investor::animator)
            .Field("EnterTrans", &Investor::EnterTrans)
            .Field("TargetTrans", &Investor::TargetTrans)
            .Field("DisableTrans", &Investor::DisableTrans);
    }

private:
    // Replaces any walk in progress.
    void WalkTo(const engine::Ref<engine::SceneObject>& target, std::function<void()> onArrive);
    void OpenDialog();

    bool walking_ = false;
};
