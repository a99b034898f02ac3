#pragma once
// The base of widgets the player operates (buttons, toggles, sliders).
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    // Its own flag, and every canvas group above allowing interaction, on an active object.
    bool IsInteractable() const;
};

}  // namespace engine
