/*
 * Lays a stretched, flat strip between the player and a target. ShowArrow sets the target and
 * isShow, and from then on Update moves this object to the player and redraws through DrawPath and
 * DrawLine until HideArrow clears both. Without the strip renderer nothing is drawn.
 */
#include "game/tutorial/TutorialArrow.h"

#include "engine/anim/Renderer.h"
#include "engine/anim/Vec4.h"
#include "engine/data/Reflection.h"

namespace GameTutorial {

void TutorialArrow::Awake() {
    if (!mr) return;
    // Must be read before the first DrawLine, which overwrites the strip's local scale with the
    // current length.
    const engine::Vec3 scale = mr->GetTransform().LocalScale();
    xscale = scale.x;
    yscale = scale.y;
    mr->Owner().SetActive(false);
}

void TutorialArrow::Update() {
    if (!isShow || !target) return;
    // A template cannot name the level's player: the object tagged "Player" stands in.
    if (!playerTran) playerTran.Reset(engine::SceneObject::FindWithTag("Player"));
    if (playerTran) {
        const engine::Vec3 player = playerTran->GetTransform().Position();
        // Only x and z follow the player; the object keeps its own height.
        const engine::Vec3 own = GetTransform().Position();
        GetTransform().SetPosition({player.x, own.y, player.z});
    }
    DrawPath();
}

void TutorialArrow::ShowArrow(engine::SceneObject& arrowTarget, float arrowHeight) {
    target.Reset(&arrowTarget, engine::TrackGeneration::Yes);
    height = arrowHeight;
    isShow = true;
    if (mr) mr->Owner().SetActive(true);
}

void TutorialArrow::HideArrow() {
    target.Reset();
    isShow = false;
    if (mr) mr->Owner().SetActive(false);
}

void TutorialArrow::SetScale(float x, float y) {
    xscale = x;
    yscale = y;
}

void TutorialArrow::DrawPath() {
    if (!playerTran || !target) return;
    const engine::Vec3 from = playerTran->GetTransform().Position();
    const engine::Vec3 to = target->GetTransform().Position();
    DrawLine({from.x, 0, from.z}, {to.x, 0, to.z});
}

void TutorialArrow::DrawLine(engine::Vec3 start, engine::Vec3 end) {
    if (!mr) return;
    const float length = (end - start).Length();
    engine::Transform& strip = mr->GetTransform();
    strip.SetLocalScale({xscale, length, 1});
    // The strip is centred between both ends and raised by 0.1, so that it does not share a plane
    // with a floor at height 0.
    strip.SetPosition((start + end) * 0.5f + engine::Vec3::Up() * 0.1f);
    // Looking along the ground, then tipped onto it: the strip's length axis runs toward the end.
    if (length > 1e-6f) strip.LookAt(end);
    strip.SetRotation(strip.Rotation() * engine::Quat::AngleAxis(90, engine::Vec3::Right()));
    // With yscale 0.5, a strip 4 units long repeats its texture twice.
    mr->GetMaterial().SetVector("_MainTex_ST", engine::Vec4(1, length * yscale, 0, 0));
    mr->Owner().SetActive(true);
}

void TutorialArrow::Reflect(engine::Fields<TutorialArrow>& f) {
    f.Field("mr", &TutorialArrow::mr).Field("playerTran", &TutorialArrow::playerTran);
}

}  // namespace GameTutorial
