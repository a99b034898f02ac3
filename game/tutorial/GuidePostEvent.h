#pragma once
// The guidance mask's click handler: a click passes through only onto the running guide's shown
// object itself (not a child of it); every other click is swallowed by the mask.
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/PointerEventData.h"

namespace GameTutorial {

class GuidePostEvent : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // Returns the object the click was handed to, or null.
    engine::SceneObject* PassEvent(const engine::PointerEventData& data);
};

}  // namespace GameTutorial
