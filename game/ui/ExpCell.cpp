/*
 * Turns experience events into a target fill, which Update then approaches frame by frame. Gains
 * recompute the target at once, while a level-up first sends the bar to full and shows the new
 * level later. The end of loading computes the target again.
 */
#include "game/ui/ExpCell.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/ExperienceSystem.h"
#include "game/progression/LevelExperienceConfig.h"
#include "game/progression/SkillExpManager.h"
#include "game/ui/HudTables.h"

using SkillExpSystem::ExperienceSystem;

void ExpCell::OnEnable() {
    // Both listeners are keyed by this, which is how OnDisable removes them.
    ExperienceSystem::onExpChange().Add(this, [this](int exp) { OnExpChange(exp); });
    ExperienceSystem::onLevelUp().Add(this, [this] { OnLevelUp(); });
    loadingDone_.Listen(*this, [this] { ComputeTarget(); });
    WriteLevel();
    ComputeTarget();
}

void ExpCell::OnDisable() {
    ExperienceSystem::onExpChange().Remove(this);
    ExperienceSystem::onLevelUp().Remove(this);
    loadingDone_.Stop();
    levelUp_.Stop();
}

void ExpCell::Update() {
    engine::Image* bar = fill.Get();
    if (!bar) return;
    const float dt = engine::Application::Current().GetTime().deltaTime;
    // The clamp keeps a long frame from overshooting: from 0.2 s on, the step covers the whole
    // gap.
    const float k = std::clamp(dt * 5, 0.0f, 1.0f);
    const float gap = targetFillAmount - bar->FillAmount();
    // Close enough is there: the bar does not creep for ever in ever smaller steps.
    bar->SetFillAmount(std::abs(gap) < 1e-4f ? targetFillAmount : bar->FillAmount() + gap * k);
}

void ExpCell::OnExpChange(int) { ComputeTarget(); }

void ExpCell::OnLevelUp() {
    targetFillAmount = 1;
    // A second level-up within the delay restarts it, so only one delayed update is pending.
    levelUp_.Stop();
    levelUp_ = engine::StartRoutine(*this, VantoUtility::DelayCall(0.5f, [this] {
        WriteLevel();
        ComputeTarget();
    }));
}

float ExpCell::TargetFill(const LevelExperienceConfig* table, int level, int experience) {
    if (!table) return 1;
    const double low = table->GetExperienceRequiredForLevel(level - 1);
    const double high = table->GetExperienceRequiredForLevel(level);
    // Guards the division below. With requirements 100 and 200, experience 150 gives 0.5.
    if (!(high > low)) return 1;
    return static_cast<float>(std::clamp((experience - low) / (high - low), 0.0, 1.0));
}

float ExpCell::Fill() const {
    const engine::Image* bar = fill.Get();
    return bar ? bar->FillAmount() : 0;
}

void ExpCell::WriteLevel() {
    shownLevel_ = ExperienceSystem::CurrentLevel();
    if (engine::Text* text = level_txt.Get()) text->text = std::to_string(shownLevel_);
}

void ExpCell::ComputeTarget() {
    // Until the tables are ready the old target stays; the loading hook calls again.
    if (!HudTables::Ready()) return;
    targetFillAmount = TargetFill(SkillExpSystem::SkillExpManager::Instance().ExperienceConfig(), ExperienceSystem::CurrentLevel(),
                                  ExperienceSystem::Experience());
}
