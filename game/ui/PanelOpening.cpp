/*
 * Looks the player up in the scene on each call, so no pointer to it is kept between dialogs, and
 * builds the opening as a sequence whose steps run one after the other. The caller owns the
 * returned sequence and kills it when the dialog closes early.
 */
#include "game/ui/PanelOpening.h"

#include "engine/tween/Tween.h"
#include "game/simulation/CombineHelper.h"
#include "game/simulation/Player.h"

namespace PanelOpening {

void EnablePlayerMove(bool enable) {
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    if (!player) return;
    const int entity = player->EntityId();
    if (entity >= 0) Project::Helper::EcsComponentHelper::CombineHelper::EnableMove(entity, enable);
}

engine::Vec3 PlayerPosition() {
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    return player ? player->Position() : engine::Vec3{};
}

engine::Sequence PlayOpening(engine::CanvasGroup* bg, engine::SceneObject* panelRect) {
    engine::Sequence seq = engine::Sequence::Create();
    if (bg) {
        // Set at once, not by the tween, so the backdrop does not flash at its old alpha first.
        bg->alpha = 0;
        engine::Ref<engine::CanvasGroup> group(bg);
        seq.Append(engine::Tween::FloatFromTo(0, 0.6f, 0.2f, [group](float a) {
            if (group) group->alpha = a;
        }));
    }
    if (panelRect) {
        panelRect->GetTransform().SetLocalScale({0, 0, 0});
        seq.Append(engine::Tween::LocalScale(panelRect->GetTransform(), 1.0f, 0.3f));
    }
    return seq;
}

}  // namespace PanelOpening
