/*
 * Drives a timed wipe as one routine that fills a progress bar until the zone is no longer dirty.
 * StartCleaning and StopCleaning bracket it through isCleaning and the routine handle. The frame
 * that completes the wipe only changes the table and zone; the loop sees the zone clean on the
 * next frame, leaves, and then pays a player's wipe.
 */
#include "game/stations/NormalTableCleaning.h"

#include "engine/core/Time.h"
#include "engine/data/DataError.h"
#include "engine/log/Log.h"
#include "game/config/Config.h"
#include "game/config/SundryConfig.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/simulation/Player.h"
#include "game/stations/CleanZoneCleaning.h"
#include "game/ui/CollectPop.h"
#include "game/simulation/RoadStats.h"

namespace EatInSystem {

FillingObject* NormalTableCleaning::Fill() const {
    if (FillingObject* own = fill.Get()) return own;
    const CleanZone* zone = cleanZone.Get();
    return zone ? zone->fill.Get() : nullptr;
}

void NormalTableCleaning::StartCleaning(float cleanTime) {
    if (isCleaning) return;
    isCleaning = true;
    // SetIsCleaning can clear the flag without ending the routine, so a leftover one is stopped
    // here before a second would run beside it.
    routine_.Stop();
    routine_ = engine::StartRoutine(*this, Cleaning(cleanTime));
}

// Leaves the zone's dirty flag and the chairs as they are, so an interrupted wipe has no result.
void NormalTableCleaning::StopCleaning() {
    SetOnCleanEffect(false);
    if (FillingObject* bar = Fill()) bar->SetFill(0);
    isCleaning = false;
    routine_.Stop();
}

void NormalTableCleaning::SetOnCleanEffect(bool isClean) {
    engine::ParticleSystem* effect = cleaningEffect.Get();
    if (!effect) return;
    if (isClean) effect->Play();
    else effect->Stop();
}

void NormalTableCleaning::SetCleanDoneEffect() {
    if (engine::ParticleSystem* effect = cleanDoneEffect.Get()) effect->Play();
}

engine::Task<void> NormalTableCleaning::Cleaning(float cleanTime) {
    float timer = 0;
    if (FillingObject* bar = Fill()) bar->SetFill(0);
    SetOnCleanEffect(true);
    for (;;) {
        CleanZone* zone = cleanZone.Get();
        if (!zone || !zone->Dirty()) break;
        timer += engine::Time::DeltaTime();
        if (FillingObject* bar = Fill()) {
            bar->Show(true);
            // Guards the division: a clean time of 0 shows a full bar and completes in this same
            // frame. With a clean time of 2 s, 0.5 s gives 0.25.
            bar->SetFill(cleanTime > 0 ? timer / cleanTime : 1.f);
        }
        if (timer >= cleanTime) {
            timer = 0;
            SetOnCleanEffect(false);
            SetCleanDoneEffect();
            EatInTable* table = eatinTable.Get();
            if (table)
                for (EatInChair* chair : table->GetChairs()) chair->SetChairState(ChairState::Clean);
            // This is what ends the loop, at the check on the next frame. If the zone gets dirty
            // again before that, wiping goes on from 0.
            zone->SetDirty(false);
            zone->SetCanClean(false);
            const engine::Transform& at = table ? table->GetTransform() : zone->GetTransform();
            CleanZoneCleaning::SpawnCompleteEffect(at.Position() + engine::Vec3{0, 2, 0});
            if (table) table->serveAssistant.Reset();
            ++Project::GamePlay::RoadStats::Current().tablesWiped;
            // isPlayerCleaning has to be still set here and after the loop, so it is cleared only
            // once the reward is paid.
            if (!zone->isPlayerCleaning) ++Project::GamePlay::RoadStats::Current().tablesWipedByStaff;
        }
        co_await engine::NextFrame();
    }
    if (CleanZone* zone = cleanZone.Get(); zone && zone->isPlayerCleaning) {
        RewardPlayer();
        zone->isPlayerCleaning = false;
    }
    isCleaning = false;
}

void NormalTableCleaning::RewardPlayer() {
    EventCenter::Invoke("Task_OnPlayerCleanTable");
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    if (!Config::SundryConfig().SkillUpgradeCostMoney()) {
        Data::Currency().AddToken(1, "CleanTable", "PlayerClean");
        if (player) {
            try {
                // A missing pop resource is only logged, so the player still gets the bonus below.
                CollectPop::Create(CollectPopName::ExpPop, player->Position(), 1.0);
            } catch (const engine::MissingResourceError& e) {
                engine::Log::Error(e.what());
            }
        }
    }
    // The bonus score and the sound are those of any zone the player wipes.
    CleanZoneCleaning::AddPlayerBonus();
}

}  // namespace EatInSystem
