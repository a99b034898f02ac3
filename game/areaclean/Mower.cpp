/*
 * The cutting sound is governed by a countdown: opening and each cleared object reset it to 2
 * seconds, and Update stops the track once it has run out. isMowCutting records whether that track
 * is playing, so it is started and stopped once per run of cuts. The other track lasts as long as
 * the mower is open.
 */
#include "game/areaclean/Mower.h"

#include "engine/core/Time.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Managers.h"
#include "game/simulation/Player.h"

void Mower::Update() {
    if (timer > 0) {
        timer -= engine::Time::DeltaTime();
        return;
    }
    if (isMowCutting) {
        isMowCutting = false;
        if (auto* audio = Managers::Audio()) audio->StopTrack(Sound::SoundType::MowCutB, 0.5f);
    }
}

engine::Transform* Mower::WorkRoot() const { return workRoot ? &workRoot->GetTransform() : nullptr; }

Player* Mower::OwnerPlayer() const { return Owner().TryGetComponentInParent<Player>(); }

void Mower::Open() {
    if (visiable) visiable->SetActive(true);
    if (Player* player = OwnerPlayer()) {
        player->SetFrontCarrierEnable(false);
        player->SetMachineTags(true, false);
    }
    isOpen_ = true;
    // The cutting track starts with the mower, so it is heard for about 2 seconds even if nothing
    // is cut.
    isMowCutting = true;
    timer = 2;
    if (auto* audio = Managers::Audio()) {
        audio->PlayTrack(Sound::SoundType::MowCutA, true, 1);
        audio->PlayTrack(Sound::SoundType::MowCutB, true, 1);
    }
}

void Mower::Close() {
    if (visiable) visiable->SetActive(false);
    if (Player* player = OwnerPlayer()) {
        player->SetFrontCarrierEnable(true);
        player->SetMachineTags(false, false);
    }
    isOpen_ = false;
    // Clearing the flag keeps Update from stopping the track a second time.
    isMowCutting = false;
    timer = 2;
    if (auto* audio = Managers::Audio()) {
        audio->StopTrack(Sound::SoundType::MowCutA, 0.5f);
        audio->StopTrack(Sound::SoundType::MowCutB, 0.5f);
    }
}

void Mower::RemoveClearedItem(engine::SceneObject& object) {
    timer = 2;
    // An object handed over after closing is still destroyed but does not restart the sound.
    if (!isMowCutting && isOpen_) {
        isMowCutting = true;
        if (auto* audio = Managers::Audio()) audio->PlayTrack(Sound::SoundType::MowCutB, true, 1);
    }
    engine::SceneObject::Destroy(&object);
}
