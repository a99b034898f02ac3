/*
 * Runs the investor's visit as a chain of callbacks: the walk in opens the dialog, leaving raises
 * the completion handlers, and a delayed walk out ends by hiding him. The delayed steps hold a
 * reference to him and check it first, so the chain ends quietly if he is gone.
 */
#include "game/progression/Investor.h"

#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/EcsEntityHelper.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/MoveHelper.h"
#include "game/simulation/TimerComponents.h"
#include "game/ui/InvestorPanel.h"

namespace Facade = Project::Helper::EcsComponentHelper;

// An entity already linked to the scene object is reused and its id copied, which lets WalkTo and
// ExitRestaurant call this freely.
int Investor::CreateEntity() {
    if (Project::GamePlay::Entity* link = Project::Helper::EcsEntityHelper::GetEntity(Owner())) return entityId = link->entityId;
    return Facade::InvestorHelper::CreateInvestor(*this);
}

void Investor::InitInvestor(const cfg::build::InvestorConfig& config) {
    // Cleared first, so a repeated visit does not append its lines to the previous ones.
    speakList.clear();
    // Each line is taken by value, so the replacement leaves the shared config row untouched.
    for (std::string line : config.SpeakList) {
        if (auto at = line.find('|'); at != std::string::npos) line.replace(at, 1, VantoUtility::ToCashFormatString(config.RewardValue));
        speakList.push_back(std::move(line));
    }
    rewardValue = config.RewardValue;
}

void Investor::EnterRestaurant() {
    if (EnterTrans) Owner().GetTransform().SetPosition(EnterTrans->GetTransform().Position());
    engine::Ref<Investor> self(this);
    WalkTo(TargetTrans, [self] {
        if (self) self->OpenDialog();
    });
}

void Investor::OpenDialog() {
    UIManager* ui = Managers::TryUI();
    InvestorPanel* panel = nullptr;
    // A thrown error and a null result both leave the panel null and so share the fallback below.
    try {
        panel = ui ? ui->OpenUI<InvestorPanel>() : nullptr;
    } catch (const MissingDialogError& e) {
        engine::Log::Error(e.what());
    }
    if (!panel) {
        // Without a dialog the gift is still paid, so the zone's label can show.
        engine::Log::Error("Investor: no investor dialog; the gift is paid at once");
        // Paid before leaving, because ExitRestaurant runs the handlers that wait for the finished
        // visit.
        InvestorPanel::PayGift(*this);
        ExitRestaurant();
        return;
    }
    panel->InitPanel(*this);
}

void Investor::ExitRestaurant() {
    // The list is moved out and cleared before it runs, so a handler may add another for a later
    // visit without disturbing this loop.
    auto handlers = std::move(onInvestorComplete);
    onInvestorComplete.clear();
    for (auto& h : handlers)
        if (h) h();
    engine::Ref<Investor> self(this);
    auto leave = [self] {
        if (!self) return;
        self->WalkTo(self->DisableTrans, [self] {
            if (!self) return;
            self->Owner().GetTransform().SetPosition({0, 0, 0});
            self->Owner().SetActive(false);
        });
    };
    const int entity = CreateEntity();
    // An entity that already carries a DelayAction keeps it, and a routine counts the same half
    // second instead.
    if (!Project::GamePlay::FoodWorld::Instance().EcsWorld().Has<Project::GamePlay::Ecs::DelayAction>(entity))
        Facade::CommonHelper::AddDelayAction(entity, 0.5f, leave, 0, nullptr);
    else
        engine::StartRoutine(*this, VantoUtility::DelayCall(0.5f, leave));
}

void Investor::WalkTo(const engine::Ref<engine::SceneObject>& target, std::function<void()> onArrive) {
    CreateEntity();
    // Set before the move is issued, so an arrival reported at once still leaves it false.
    walking_ = true;
    engine::Ref<Investor> self(this);
    Facade::MoveHelper::OverwriteMoveTo(entityId, Facade::ToTransformRef(target), true, [self, onArrive = std::move(onArrive)] {
        if (!self) return;
        // Cleared before onArrive, which may itself start another walk.
        self->walking_ = false;
        if (onArrive) onArrive();
    });
}
