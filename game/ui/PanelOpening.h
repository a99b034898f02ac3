#pragma once
// What the reward dialogs share: the player held still behind a dialog, and the opening pop (the
// backdrop fading in, then the panel scaling up from nothing).
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

namespace PanelOpening {

// Holds or releases the player's movement; before the player is spawned there is nothing to hold.
void EnablePlayerMove(bool enable);
// The player's position, or the origin when there is no player.
engine::Vec3 PlayerPosition();
// bg from 0 to 0.6 over 0.2 s, then panelRect from scale 0 to 1 over 0.3 s; either may be missing.
engine::Sequence PlayOpening(engine::CanvasGroup* bg, engine::SceneObject* panelRect);

}  // namespace PanelOpening
