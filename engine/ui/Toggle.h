#pragma once
// An on/off switch; a click flips it when interactable.
#include <functional>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Calls the change listeners with the new value when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    int AddValueChangedListener(std::function<void(bool)> listener) {
        return onValueChanged_.AddListener(std::move(listener));
    }
    void RemoveValueChangedListener(int id) { onValueChanged_.RemoveListener(id); }
    void RemoveAllValueChangedListeners() { onValueChanged_.RemoveAllListeners(); }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    bool isOn_ = false;
    UIEvent<bool> onValueChanged_;
};

}  // namespace engine
