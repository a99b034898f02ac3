#pragma once
// The base of the HUD's shortcut buttons: while active, a click of its button opens its dialog
// through the dialog manager. A dialog whose template is not shipped yet is a logged no-op.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"

class HudShortcutButton : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Opens the dialog; returns whether one opened.
    bool Click();

    virtual const char* DialogName() const = 0;

protected:
    // Binds the badge, once, when the button is created.
    virtual void BindReddot() {}

    engine::Ref<engine::Button> button_;
    int listener_ = 0;
};
