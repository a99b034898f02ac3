#include "game/progression/Investor.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/framework/Managers.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/ui/InvestorPanel.h"

void Investor::InitInvestor(const cfg::build::InvestorConfig& config) {
    speakList.clear();
    for (std::string line : config.SpeakList) {
        if (auto at = line.find('|'); at != std::string::npos) line.replace(at, 1, VantoUtility::ToCashFormatString(config.RewardValue));
        speakList.push_back(std::move(line));
    }
    rewardValue = config.RewardValue;
}

void Investor::EnterRestaurant() {
    if (EnterTrans) Owner().GetTransform().SetPosition(EnterTrans->GetTransform().Position());
    engine::Vec3 target = TargetTrans ? TargetTrans->GetTransform().Position() : Owner().GetTransform().Position();
    engine::Ref<Investor> self(this);
    WalkTo(target, [self] {
        if (self) self->OpenDialog();
    });
}

void Investor::OpenDialog() {
    UIManager* ui = Managers::TryUI();
    InvestorPanel* panel = nullptr;
    try {
        panel = ui ? ui->OpenUI<InvestorPanel>() : nullptr;
    } catch (const MissingDialogError& e) {
        engine::Log::Error(e.what());
    }
    if (!panel) {
        // Without a dialog the gift is still paid, so the zone's label can show.
        engine::Log::Error("Investor: no investor dialog; the gift is paid at once");
        InvestorPanel::PayGift(*this);
        ExitRestaurant();
        return;
    }
    panel->InitPanel(*this);
}

void Investor::ExitRestaurant() {
    auto handlers = std::move(onInvestorComplete);
    onInvestorComplete.clear();
    for (auto& h : handlers)
        if (h) h();
    engine::Ref<Investor> self(this);
    engine::StartRoutine(*this, VantoUtility::DelayCall(0.5f, [self] {
        if (!self) return;
        engine::Vec3 exit = self->DisableTrans ? self->DisableTrans->GetTransform().Position() : self->Owner().GetTransform().Position();
        self->WalkTo(exit, [self] {
            if (!self) return;
            self->Owner().GetTransform().SetPosition({0, 0, 0});
            self->Owner().SetActive(false);
        });
    }));
}

void Investor::WalkTo(engine::Vec3 target, std::function<void()> onArrive) {
    target_ = target;
    onArrive_ = std::move(onArrive);
    walking_ = true;
}

void Investor::Update() {
    if (!walking_) return;
    engine::Transform& t = Owner().GetTransform();
    engine::Vec3 to = target_ - t.Position();
    to.y = 0;
    if (rotateRoot && to.Length() > 1e-3f) rotateRoot->GetTransform().SetEulerAngles({0, std::atan2(to.x, to.z) * 57.29578f, 0});
    t.SetPosition(engine::Vec3::MoveTowards(t.Position(), target_, kWalkSpeed * engine::Time::DeltaTime()));
    if (engine::Vec3::Distance(t.Position(), target_) > 0.01f) return;
    walking_ = false;
    auto arrive = std::move(onArrive_);
    onArrive_ = nullptr;
    if (arrive) arrive();
}
