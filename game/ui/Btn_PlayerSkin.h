#pragma once
// The HUD's skin shortcut.
#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/ui/HudShortcutButton.h"

class Btn_PlayerSkin : public HudShortcutButton {
public:
    const char* DialogName() const override { return "PlayerSkinPanel"; }
    static void Reflect(engine::Fields<Btn_PlayerSkin>&) {}
};
