/*
 * Applies pending points to the bonus meters on every run and drains the meters on a timer. The
 * IsBonus tag decides which drain rate a meter gets: filling the meter adds the tag, and the bonus
 * drain removes it once the meter is used up.
 */
#include "game/simulation/BonusScoreSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ecs/World.h"
#include "game/simulation/StationComponents.h"
#include "game/simulation/TagComponents.h"

namespace Project::GamePlay::Ecs {

void BonusScoreSystem::Init(engine::ecs::World& world) {
    using engine::ecs::Exc;
    using engine::ecs::Inc;
    // Excluding IsBonus means points given during the bonus phase are not applied by this system
    // while the tag is present.
    pending_ = &world.Filter<Inc<BonusScore, BonusScoreAdd>, Exc<IsBonus>>();
    normal_ = &world.Filter<Inc<BonusScore>, Exc<IsBonus>>();
    bonus_ = &world.Filter<Inc<BonusScore, IsBonus>>();
}

void BonusScoreSystem::Run(engine::ecs::World& world) {
    for (int entity : *pending_) {
        BonusScore* score = world.TryGet<BonusScore>(entity);
        const BonusScoreAdd* add = world.TryGet<BonusScoreAdd>(entity);
        if (!score || !add) continue;
        score->scoreValue = std::clamp(score->scoreValue + add->addValue, 0.0f, 1.0f);
        // The exact comparison works because clamp returns the bound itself: 0.9 + 0.3 becomes
        // exactly 1.
        if (score->scoreValue == 1) world.GetOrAdd<IsBonus>(entity);
        world.Delete<BonusScoreAdd>(entity);
    }

    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    // The overshoot is dropped, so a long frame causes one drain and not several.
    timer = timeInterval;
    for (int entity : *normal_) {
        BonusScore* score = world.TryGet<BonusScore>(entity);
        // The tag is checked again so that a meter filled earlier in this run is not drained at
        // the normal rate.
        if (!score || world.Has<IsBonus>(entity)) continue;
        if (score->scoreValue > 0) score->scoreValue -= score->normalBonusDecrease;
        else score->scoreValue = 0;
    }
    for (int entity : *bonus_) {
        BonusScore* score = world.TryGet<BonusScore>(entity);
        if (!score || !world.Has<IsBonus>(entity)) continue;
        if (score->scoreValue > 0) {
            score->scoreValue -= score->isBonusDecrease;
        } else {
            // A meter at 0.1 with a decrease of 0.25 drops to -0.15 first; the drain after that
            // lands here and ends the phase.
            score->scoreValue = 0;
            world.Delete<IsBonus>(entity);
        }
    }
}

}  // namespace Project::GamePlay::Ecs
