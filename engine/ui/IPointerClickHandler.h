#pragma once
// Implemented by components that take pointer clicks (buttons, toggles, a guide's mask). The event
// system delivers a click to the first such enabled component on the object or its parents.
namespace engine {

struct PointerEventData;

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace engine
