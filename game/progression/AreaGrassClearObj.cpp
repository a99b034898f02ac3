/*
 * Swaps preBuild for lockBuild when the matching "OnGrassAreaClean" event arrives. Start restores
 * the state from the saved flag; afterwards the event handler saves the flag and reveals the
 * object, through a camera shot when there is a camera and a focus target, or directly.
 */
#include "game/progression/AreaGrassClearObj.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/framework/CameraController.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"

void AreaGrassClearObj::Start() {
    const bool cleared = IsCleared();
    if (preBuild) preBuild->SetActive(!cleared);
    if (lockBuild) lockBuild->SetActive(cleared);
    // A part already cleared at start counts as revealed, so a later event plays no shot.
    revealed_ = cleared;
}

void AreaGrassClearObj::OnEnable() { EventCenter::AddListener<Area>("OnGrassAreaClean", this, &AreaGrassClearObj::OnGrassAreaClean); }

void AreaGrassClearObj::OnDisable() { EventCenter::RemoveListener<Area>("OnGrassAreaClean", this, &AreaGrassClearObj::OnGrassAreaClean); }

bool AreaGrassClearObj::IsCleared() const { return PlayerPrefs::GetInt("AreaClean_Name" + areaObjName, 0) == 1; }

void AreaGrassClearObj::OnGrassAreaClean(Area area) {
    // With needTutorial set, the event neither saves the flag nor reveals anything.
    if (area != grassArea || needTutorial) return;
    PlayerPrefs::SetInt("AreaClean_Name" + areaObjName, 1);
    if (revealed_) return;
    // Set before the shot, so a second event during it cannot start another.
    revealed_ = true;
    CameraController* camera = Managers::CameraController();
    if (!camera || !focusTarget) {
        Reveal();
        return;
    }
    // The callback may outlive this object, so it holds a Ref and tests it first.
    engine::Ref<AreaGrassClearObj> self(this);
    camera->Focus(focusTarget->GetTransform().Position(), focusTime, 11, nullptr, [self] {
        if (self) self->Reveal();
    });
}

void AreaGrassClearObj::Reveal() {
    if (preBuild) preBuild->SetActive(false);
    engine::SceneObject* shown = lockBuild.Get();
    if (!shown) return;
    engine::Transform& t = shown->GetTransform();
    // Shrunk to zero before activation, so it grows in from nothing instead of appearing at full
    // size.
    t.SetLocalScale(engine::Vec3::Zero());
    shown->SetActive(true);
    engine::Tween::LocalScale(t, {1, 1, 1}, 0.4f).SetEase(engine::Ease::OutBack).SetTarget(*shown);
}
