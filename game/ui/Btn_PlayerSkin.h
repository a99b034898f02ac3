#pragma once
// The HUD's skin shortcut and its badge on reddotPath (lit while a skin the wallet covers is for sale).
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/ui/HudShortcutButton.h"
#include "game/ui/ReddotUI.h"

class Btn_PlayerSkin : public HudShortcutButton {
public:
    engine::Ref<ReddotUI> reddot;
    std::string reddotPath = "PlayerSkin";

    const char* DialogName() const override { return "PlayerSkinPanel"; }

protected:
    void BindReddot() override {
        if (reddot) reddot->InitUI(reddotPath);
    }

public:
    static void Reflect(engine::Fields<Btn_PlayerSkin>& f) {
        f.Field("reddot", &Btn_PlayerSkin::reddot).Field("reddotPath", &Btn_PlayerSkin::reddotPath);
    }
};
