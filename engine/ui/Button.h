#pragma once
// A clickable widget. A click while it is not interactable is taken and dropped, not passed on to
// the parents.
#include <functional>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    // Returns an id for RemoveClickListener.
    int AddClickListener(std::function<void()> listener) { return onClick_.AddListener(std::move(listener)); }
    void RemoveClickListener(int id) { onClick_.RemoveListener(id); }
    void RemoveAllClickListeners() { onClick_.RemoveAllListeners(); }

    // Calls the click listeners when interactable; returns whether it did.
    bool Click();
    void OnPointerClick(const PointerEventData& eventData) override;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
