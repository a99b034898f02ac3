#pragma once
// The HUD's shop shortcut; its optional badge keeps the path set on its template.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/ui/HudShortcutButton.h"
#include "game/ui/ReddotUI.h"

class Btn_GameShop : public HudShortcutButton {
public:
    engine::Ref<ReddotUI> reddotUI;

    const char* DialogName() const override { return "UIGameShop"; }

protected:
    void BindReddot() override {
        if (reddotUI) reddotUI->InitUI();
    }

public:
    static void Reflect(engine::Fields<Btn_GameShop>& f) { f.Field("reddotUI", &Btn_GameShop::reddotUI); }
};
