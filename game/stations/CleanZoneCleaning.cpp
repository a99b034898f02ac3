/*
 * Runs a wipe as a routine that advances a bar once per frame and marks the zone clean when the
 * time is up. The routine finishes through the check at the top of its loop, which sees the zone
 * no longer dirty, clears isCleaning and pays the player if the wipe was theirs. StopCleaning cuts
 * it short without reaching that check, so no bonus is paid.
 */
#include "game/stations/CleanZoneCleaning.h"

#include "engine/core/Time.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/ABTestManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Managers.h"
#include "game/framework/Sound.h"
#include "game/simulation/EcsComponentHelper.h"
#include "game/simulation/Player.h"

FillingObject* CleanZoneCleaning::Fill() const {
    if (FillingObject* own = fill.Get()) return own;
    const CleanZone* zone = cleanZone.Get();
    return zone ? zone->fill.Get() : nullptr;
}

void CleanZoneCleaning::StartCleaning(float cleanTime) {
    if (isCleaning) return;
    isCleaning = true;
    // SetIsCleaning can clear the flag while a routine still runs; stopping the old one keeps two
    // from driving the same bar.
    routine_.Stop();
    routine_ = engine::StartRoutine(*this, CleanCor(cleanTime));
}

void CleanZoneCleaning::StopCleaning() {
    if (FillingObject* bar = Fill()) bar->SetFill(0);
    isCleaning = false;
    routine_.Stop();
}

engine::Task<void> CleanZoneCleaning::CleanCor(float cleanTime) {
    float elapsed = 0;
    if (FillingObject* bar = Fill()) bar->SetFill(0);
    for (;;) {
        // The zone is fetched again after each wait because it may be gone by then; in that case
        // the wipe ends without a bonus.
        CleanZone* zone = cleanZone.Get();
        if (!zone || !zone->Dirty()) {
            if (zone && zone->isPlayerCleaning) {
                AddPlayerBonus();
                zone->isPlayerCleaning = false;
            }
            isCleaning = false;
            co_return;
        }
        elapsed += engine::Time::DeltaTime();
        if (FillingObject* bar = Fill()) {
            bar->Show(true);
            // A clean time of 0 or less shows a full bar instead of dividing by it, and the check
            // below then completes the wipe in the same pass. With a clean time of 2, an elapsed
            // 0.5 fills a quarter.
            bar->SetFill(cleanTime > 0 ? elapsed / cleanTime : 1.f);
        }
        if (elapsed >= cleanTime) {
            // The loop goes on after completion, so if the zone is dirty again by the next pass,
            // that wipe counts from zero.
            elapsed = 0;
            zone->SetDirty(false);
            zone->SetCanClean(false);
            engine::SceneObject* point = zone->vfxPoint.Get();
            SpawnCompleteEffect(point ? point->GetTransform().Position() : zone->GetTransform().Position());
        }
        co_await engine::NextFrame();
    }
}

void CleanZoneCleaning::SpawnCompleteEffect(engine::Vec3 position) {
    try {
        Managers::Resource().Create("VFX/CleanComplete").GetTransform().SetPosition(position);
    } catch (const engine::MissingResourceError& e) {
        // The wipe itself is done; only its effect is missing from the level's data.
        engine::Log::Error(e.what());
    }
}

void CleanZoneCleaning::AddPlayerBonus() {
    // The score needs a player with a simulation entity; the sound below does not depend on it.
    if (Player* player = engine::SceneObject::FindObjectOfType<Player>(); player && player->EntityId() >= 0)
        Project::Helper::EcsComponentHelper::BonusScoreHelper::AddBonusScore(player->EntityId(),
                                                                             Config::SundryConfig().PlayerAddBonusValue());
    if (ABTest::ABTestManager::GetABTest(ABTestKey::AudioAB))
        if (AudioManager* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::CleanTableDone, 1, 1);
}
