/*
 * Stores the new state before notifying, so listeners that read IsOn see it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    onValueChanged_.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
