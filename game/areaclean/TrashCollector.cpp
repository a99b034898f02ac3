/*
 * Open and Close mirror each other: they switch the model, smoke, dirt brush and sound, and set
 * the carrying player's front carrier and machine tags. Pieces are handled apart from that state:
 * each one handed over gets its own routine, which flies it to the recycle point and destroys it.
 */
#include "game/areaclean/TrashCollector.h"

#include "engine/core/Time.h"
#include "engine/task/Routines.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Managers.h"
#include "game/simulation/Player.h"

engine::Transform* TrashCollector::WorkRoot() const { return workRoot ? &workRoot->GetTransform() : nullptr; }

// Looked up at each call, so it follows a change of parent. Without a player above it, Open and
// Close skip the player's part.
Player* TrashCollector::OwnerPlayer() const { return Owner().TryGetComponentInParent<Player>(); }

void TrashCollector::Open() {
    if (visiable) visiable->SetActive(true);
    if (trashCollectorAnimator) trashCollectorAnimator->SetTrigger("CleanTrash");
    if (cleanSmoke) cleanSmoke->SetActive(true);
    if (cleanSmoke_vfx) cleanSmoke_vfx->Play();
    if (Player* player = OwnerPlayer()) {
        player->SetFrontCarrierEnable(false);
        player->SetMachineTags(true, true);
    }
    if (cleanDirtyCollider) cleanDirtyCollider->SetActive(true);
    isOpen_ = true;
    if (auto* audio = Managers::Audio()) audio->PlayTrack(Sound::SoundType::Vacuum_Clean, true, 1);
}

void TrashCollector::Close() {
    if (visiable) visiable->SetActive(false);
    if (cleanSmoke_vfx) cleanSmoke_vfx->Stop();
    if (cleanSmoke) cleanSmoke->SetActive(false);
    if (Player* player = OwnerPlayer()) {
        player->SetFrontCarrierEnable(true);
        player->SetMachineTags(false, false);
    }
    if (cleanDirtyCollider) cleanDirtyCollider->SetActive(false);
    isOpen_ = false;
    if (auto* audio = Managers::Audio()) {
        audio->StopTrack(Sound::SoundType::Vacuum_Clean, 0.5f);
        audio->PlaySfx(Sound::SoundType::Vacuum_End);
    }
}

void TrashCollector::RemoveClearedItem(engine::SceneObject& object) {
    engine::StartRoutine(*this, MoveToRecyclePoint(engine::Ref<engine::SceneObject>(&object)));
}

engine::Task<void> TrashCollector::MoveToRecyclePoint(engine::Ref<engine::SceneObject> object) {
    float elapsed = 0;
    // The handle is tested again each frame, so a piece destroyed elsewhere simply ends its
    // flight.
    while (object) {
        engine::Transform& t = object->GetTransform();
        // Read again each frame because the vacuum moves. With neither root set the piece is its
        // own target, so the distance is 0 and it goes at once.
        engine::Vec3 target = recycleRoot ? recycleRoot->GetTransform().Position() : WorkRoot() ? WorkRoot()->Position() : t.Position();
        // At 10 units a second the 0.3 s limit allows about 3 units of flight; a piece that starts
        // 6 away vanishes on the way.
        t.SetPosition(engine::Vec3::MoveTowards(t.Position(), target, 10 * engine::Time::DeltaTime()));
        if (engine::Vec3::Distance(t.Position(), target) < 1) break;
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
        if (elapsed >= 0.3f) break;
    }
    if (object) engine::SceneObject::Destroy(object.Get());
}
