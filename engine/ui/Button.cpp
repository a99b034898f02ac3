/*
 * Sends pointer and direct clicks through one interactable check before calling listeners.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine
