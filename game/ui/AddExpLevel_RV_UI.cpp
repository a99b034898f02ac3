/*
 * Pays out the current level's experience when the video button grants its reward, then locks that
 * button until a cooldown runs out. Start gives the button its placement and source and subscribes
 * GetReward; GetReward fills currentCooldown, and Update counts it down while redrawing the fill
 * and the timer. isCooldownFinished lets the ready look be restored once per cooldown instead of
 * every frame.
 */
#include "game/ui/AddExpLevel_RV_UI.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/SkillExpManager.h"

using SkillExpSystem::ExperienceSystem;
using SkillExpSystem::SkillExpManager;

void AddExpLevel_RV_UI::Start() {
    if (Button_RV* rv = btn_RV.Get()) {
        rv->message_Name = RV_Name;
        rv->message_Source = "InPanelUI";
        // Bound once for the widget's life: a video granted while its dialog is hidden still counts.
        rv->GetRewardEvent.Add(this, [this] { GetReward(); });
    }
    if (fill) fill->SetFillAmount(0);
    ShowCooling(false);
}

void AddExpLevel_RV_UI::OnDestroy() {
    if (Button_RV* rv = btn_RV.Get()) rv->GetRewardEvent.Remove(this);
}

void AddExpLevel_RV_UI::GetReward() {
    int experience = 0;
    if (SkillExpManager::Instance().TryGetLevelExperienceValue(ExperienceSystem::CurrentLevel(), experience))
        SkillExpManager::Instance().AddExperience(experience);
    else
        engine::Log::Error("获取等级经验的值不能大于等在最大等级!");
    currentCooldown = cooldownTime;
    if (Button_RV* rv = btn_RV.Get()) {
        if (rv->button) rv->button->interactable = false;
        rv->GetTransform().SetLocalScale({1, 1, 1});
    }
    ShowCooling(true);
}

void AddExpLevel_RV_UI::Update() {
    if (currentCooldown > 0) {
        currentCooldown -= engine::Time::DeltaTime();
        isCooldownFinished = false;
        // Clamped because the last step can take currentCooldown below zero. With a cooldown of
        // 180 and 125.7 left, the fill is about 0.70 and the text, cut to whole seconds, is 02:05.
        const float left = std::max(currentCooldown, 0.0f);
        if (fill) fill->SetFillAmount(cooldownTime > 0 ? left / cooldownTime : 0);
        if (timer_Txt) {
            const int seconds = static_cast<int>(left);
            char text[16];
            std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
            timer_Txt->text = text;
        }
        return;
    }
    // Idle frames end here. The countdown branch clears the flag, so the first frame that finds
    // currentCooldown at or below zero passes once and unlocks the button.
    if (isCooldownFinished) return;
    isCooldownFinished = true;
    if (Button_RV* rv = btn_RV.Get(); rv && rv->button) rv->button->interactable = true;
    if (timer_Txt) timer_Txt->text = "00:00";
    if (fill) fill->SetFillAmount(0);
    ShowCooling(false);
}

void AddExpLevel_RV_UI::ShowCooling(bool cooling) {
    if (enableObj) enableObj->SetActive(!cooling);
    if (disableObj) disableObj->SetActive(cooling);
    if (timer_Txt) timer_Txt->Owner().SetActive(cooling);
}
